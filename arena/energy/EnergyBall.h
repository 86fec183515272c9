#pragma once
// An energy ball in flight: one unit of energy that a source sends along a path of cells. It moves
// every frame in scaled time, at 30 cells per second on pipes and at most 16 elsewhere (a ball that
// leaves a reactor starts at 3 and reaches 16 in 0.7 s), vanishes without delivering when the cell
// under it holds nothing, and at the path's last cell hands its unit to the energy role there.
// A spent ball stays where it ended until the frame's end (it is drawn there once more), then it
// is parked for the next ball (EnergyBallPool).

#include <cstdint>
#include <string>

#include "arena/energy/EnergyBallInfo.h"
#include "core/Coord.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/Routine.h"

class Block;
namespace engine {
class MeshRenderer;
class TrailRenderer;
}  // namespace engine

class EnergyBall : public engine::Component {
public:
    EnergyBallInfo info;
    engine::Handle<engine::TrailRenderer> Tren;
    engine::Handle<engine::MeshRenderer> Ball;
    engine::Handle<engine::MeshRenderer> Glew;
    float speed = 0;      // cells per second
    bool inpipe = false;  // has been on a pipe cell

    // A ball from the template (a parked one when there is one) launched along the path.
    static EnergyBall* Launch(const std::string& templateName, const EnergyBallInfo& ballinfo, int teamnum);
    // Right after the ball was placed at the path's first cell; teamnum is the source's team.
    void Initialise(const EnergyBallInfo& ballinfo, int teamnum);
    // The team's highlight colour, or white for a team the table does not hold.
    void SetColor(int teamnum);
    // The first solid at the ball's cell, else the first pipe there.
    Block* GetBlockForMeHere() const;
    void ProvidePower();

    static engine::Vector3 GetStartPos(const EnergyBallInfo& Ebinfo);

private:
    engine::Routine Accelerate();
    engine::Routine AtoB();
    // The world point d cells along the path.
    engine::Vector3 GetPositionFromCoordsList(float d) const;
    // GetBlockForMeHere, answered again without the look-ups while the ball stays in the cell of
    // the last answer and neither grid has changed since (a ball crosses a cell in 2 to 4 frames).
    Block* BlockUnderMe();

    struct Under {
        Coord cell;
        std::uint64_t solids = 0, pipes = 0;  // the grids' stamps then
        engine::Handle<Block> block;
    };
    Under under_;
};
