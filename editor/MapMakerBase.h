#pragma once
// A team base in the editor: a live base drawn in its team's editor colour, with its collider one
// cell behind its facing. Its two energy connection cells join the pipe grid, so pipes of its team
// beside them link to it.

#include <vector>

#include "core/Direction.h"
#include "core/services/ColourPalette.h"
#include "editor/MapMakerElement.h"
#include "maps/MapBase.h"

class Infrastructure;

class MapMakerBase : public MapMakerElement {
public:
    engine::Handle<Infrastructure> ActualBase;
    int Team = 1;
    Direction Facing = Direction::Right;
    int StartingEnergy = MapBase::DefaultStartingEnergy;
    bool TeamAlreadySet = false;

    // 0 and 1000 the neutral palette, -1 and 1001 the universal one, else the team's repeating colour.
    static ColourPalette GetFakeTeamColorPalette(int teamnum);
    static int GetFakeTeamColor(int teamnum);

    void StartUp() override;
    void RotateCollider();
    void SetupActualBase();
    void SetupPipeConnections();
    void DataChanged();
    void BeginMovementOthers() override;
    void EndMovementOthers() override;
    void TeamNumChanged(int n);
    void FacingChanged(int f);
    void EnergyChanged(int e);
    void PopulateInfoBox() override;
    void CopyFrom(const MapMakerElement& source) override;
    void Describe(engine::Json& out) const override;

    MapBase GetData(int basenum, Coord offset, int XmidPoint) const;
    void Deserialise(const MapBase& data);
    // The cells of the live base's energy connection blocks.
    std::vector<Coord> ConnectionCells() const;

protected:
    void DestroySteps() override;
};
