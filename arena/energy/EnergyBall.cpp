/*
 * Flies pooled balls along a cell path and hands over one unit at the end. Launch takes a ball and
 * Initialise starts its routines: AtoB moves it and checks the block below, while Accelerate, for
 * balls leaving a Pgen, raises the speed that AtoB reads. The two share speed and inpipe, and the
 * first pipe cell ends the acceleration. Delivered or lost, the ball goes back to the pool.
 */
#include "arena/energy/EnergyBall.h"

#include <cmath>

#include "arena/Block.h"
#include "arena/EnergyBlock.h"
#include "arena/TeamsManager.h"
#include "arena/energy/EnergyBallPool.h"
#include "core/Constants.h"
#include "core/References.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/RendererLines.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace {

engine::Vector3 CellPoint(Coord cell) {
    return cell.ToVec3(Constants::ElevatedBlockZpos);
}

}  // namespace

engine::Vector3 EnergyBall::GetStartPos(const EnergyBallInfo& Ebinfo) {
    return CellPoint(Ebinfo.FirstCell());
}

// The pool may give no ball, in which case null is returned and OnLaunch is not called.
EnergyBall* EnergyBall::Launch(const std::string& templateName, const EnergyBallInfo& ballinfo, int teamnum) {
    EnergyBall* ball = EnergyBallPool::Take(templateName, GetStartPos(ballinfo));
    if (ball) ball->Initialise(ballinfo, teamnum);
    return ball;
}

// Resets what a reused ball carries over from its last flight. The path must be set and hold at
// least one cell, since its first cell is read here and AtoB subtracts one from its size.
void EnergyBall::Initialise(const EnergyBallInfo& ballinfo, int teamnum) {
    info = ballinfo;
    inpipe = false;
    if (engine::TrailRenderer* trail = Tren.get()) trail->Clear();  // a parked ball's old flight
    if (info.OnLaunch) info.OnLaunch();
    speed = Constants::EnergyBallStartSpeed;
    // Any start other than a Pgen skips the acceleration and begins at pipe speed; AtoB lowers
    // that to the maximum on the first cell that is no pipe.
    const Block* start = Refs::Ref ? Refs::Ref->_SolidsGrid.GetThingHere(info.FirstCell()) : nullptr;
    if (start && start->WhatAmI == Things::Pgen)
        StartRoutine(Accelerate());
    else
        speed = Constants::EnergyBallPipeSpeed;
    StartRoutine(AtoB());
    SetColor(teamnum);
}

void EnergyBall::SetColor(int teamnum) {
    engine::Color colour = engine::Color::white();
    if (Refs::Ref) {
        auto& teams = Refs::Ref->Teams().Teams;
        if (auto found = teams.find(teamnum); found != teams.end())
            colour = Refs::Ref->GetPalette(found->second.Color).HighLightColour;
    }
    if (engine::MeshRenderer* ball = Ball.get()) ball->material.SetColor("_Color1", colour);
    if (engine::MeshRenderer* glow = Glew.get()) glow->material.SetColor("_Color0", colour);
    if (engine::TrailRenderer* trail = Tren.get()) trail->material.SetColor("_Color", colour);
}

engine::Routine EnergyBall::Accelerate() {
    float t = 0;
    // Stops once a pipe has been reached, otherwise the next step would overwrite the pipe speed
    // set by AtoB.
    while (!inpipe) {
        t += engine::Time::deltaTime();
        speed = engine::Mathf::Lerp(Constants::EnergyBallStartSpeed, Constants::EnergyBallMaxSpeed,
                                    t / Constants::EnergyBallAccelerationTime);
        if (t >= Constants::EnergyBallAccelerationTime) {
            speed = Constants::EnergyBallMaxSpeed;
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine EnergyBall::AtoB() {
    // Distance is counted in steps between cells: five cells make 4. A single cell makes 0, so the
    // loop is skipped and the unit is delivered without a flight.
    const float steps = static_cast<float>(info.mypath->size() - 1);
    float travelled = 0;
    bool lost = false;
    while (travelled < steps) {
        co_await engine::NextFrame();
        // At 30 cells per second a frame of 1/60 s moves the ball half a cell. Only the cell where
        // the frame's move ends is checked, not those passed on the way.
        travelled += speed * engine::Time::deltaTime();
        transform().SetPosition(GetPositionFromCoordsList(travelled));
        const Block* under = BlockUnderMe();
        if (!under) {
            lost = true;  // the cell lost its block: the unit is lost
            break;
        }
        if (under->AmIPipe()) {
            inpipe = true;
            speed = Constants::EnergyBallPipeSpeed;
        } else if (speed > Constants::EnergyBallMaxSpeed) {
            // A ball coming off a pipe drops from 30 to 16 here, while one still accelerating
            // below 16 is left alone.
            speed = Constants::EnergyBallMaxSpeed;
        }
    }
    if (!lost) ProvidePower();
    // Waiting keeps the ball visible where it ended for this frame; parking is the last step
    // because the ball may then be reused.
    co_await engine::EndOfFrame();
    EnergyBallPool::Park(*this);
}

// For d = 2.25 the point lies a quarter of the way from path[2] to path[3].
engine::Vector3 EnergyBall::GetPositionFromCoordsList(float d) const {
    const std::vector<Coord>& path = *info.mypath;
    const auto last = path.size() - 1;
    const auto i = static_cast<std::size_t>(std::floor(d));
    // The last move usually overshoots; this holds the ball on the final cell and keeps i + 1
    // inside the path.
    if (i >= last) return CellPoint(path[last]);
    const float fraction = d - static_cast<float>(i);
    const engine::Vector3 a = CellPoint(path[i]), b = CellPoint(path[i + 1]);
    return {a.x + (b.x - a.x) * fraction, a.y + (b.y - a.y) * fraction, a.z};
}

namespace {

Block* BlockAt(const References& refs, Coord cell) {
    if (Block* solid = refs._SolidsGrid.GetThingHere(cell)) return solid;
    return refs.PipeGrid.GetThingHere(cell);
}

}  // namespace

Block* EnergyBall::GetBlockForMeHere() const {
    return Refs::Ref ? BlockAt(*Refs::Ref, Coord(transform().position())) : nullptr;
}

// Coordinates and both stamps must match before the remembered block is reused, as a change in
// either grid could put another block first.
Block* EnergyBall::BlockUnderMe() {
    const References* refs = Refs::Ref.get();
    if (!refs) return nullptr;
    const Coord cell(transform().position());
    const std::uint64_t solids = refs->_SolidsGrid.stamp(), pipes = refs->PipeGrid.stamp();
    // The cell's first living element is the one found before as long as that one lives: the
    // elements listed ahead of it were gone then and stay gone.
    if (cell == under_.cell && solids == under_.solids && pipes == under_.pipes)
        if (Block* block = under_.block.get()) return block;
    // Also reached when the remembered block has died or the last look-up found nothing, so an
    // empty answer is never reused.
    Block* block = BlockAt(*refs, cell);
    under_ = {cell, solids, pipes, block};
    return block;
}

// Looks among the solids only, so a pipe at the last cell receives nothing. Without a solid or an
// energy role there, the unit is dropped silently.
void EnergyBall::ProvidePower() {
    Block* target = Refs::Ref ? Refs::Ref->_SolidsGrid.GetThingHere(info.LastCell()) : nullptr;
    if (EnergyBlock* role = target ? target->Energon.get() : nullptr) role->BallArrived();
}
