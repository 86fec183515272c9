#pragma once
// A pipe segment in the editor: up to four arms, switched on toward linked neighbours (pipes of a
// team it shares, and bases' connection cells) or by hand in the info box. A pipe with no arm shows
// a marker so that it is not lost. A pipe built from a record keeps its record's arms and stays
// out of the pipe grid until it is first moved or its team is changed.

#include <array>

#include "core/Direction.h"
#include "editor/MapMakerElement.h"
#include "maps/MapPipeSegmentData.h"

class EnergyLines;
namespace engine {
class SpriteRenderer;
}

class MapMakerSegmentPipe : public MapMakerElement {
public:
    engine::Handle<EnergyLines> Lines;
    engine::Handle<engine::SpriteRenderer> NonePipe;
    int Team = 1;
    bool SetupAlready = false;

    // Same team, either universal, or the two spellings of neutral.
    static bool CheckSameTeam(int team1, int team2);

    void StartUp() override;
    void SetupPipeConnections();
    void YouConnectToMe(Coord me, int team);
    void YouDontConnectToMe(Coord me);
    void SetNonePipe();
    void BeginMovementOthers() override;
    void EndMovementOthers() override;
    void TeamSet(int n);
    void ConnectChanged(int value, Direction dir);
    void UpConnectChanged(int value) { ConnectChanged(value, Direction::Up); }
    void DownConnectChanged(int value) { ConnectChanged(value, Direction::Down); }
    void LeftConnectChanged(int value) { ConnectChanged(value, Direction::Left); }
    void RightConnectChanged(int value) { ConnectChanged(value, Direction::Right); }
    void PopulateInfoBox() override;
    void CopyFrom(const MapMakerElement& source) override;
    void Describe(engine::Json& out) const override;

    bool ArmOn(Direction dir) const { return arms_[std::size_t(dir)]; }
    int HowManyConnections() const;
    // The directions whose arm is off, in the order Up, Down, Left, Right.
    std::vector<Direction> GetNotConnected() const;

    MapPipeSegmentData GetData(Coord offset) const;
    void Deserialise(const MapPipeSegmentData& data);

protected:
    void DestroySteps() override;

private:
    void SetArm(Direction dir, bool on);
    void AllArmsOff();
    void ShowArms();
    std::array<bool, 4> arms_{};
};
