/*
 * Keeps one player's cell, facing and drawn position together. A local step is tested for
 * collisions and then joins the path that peers' and replayed steps take: ActuallyMove changes the
 * cell at once, turns the character and lastly starts the slide, so the grid is ahead of what is
 * drawn until the slide ends. Slides and turn pauses both raise Moving and lower it at their end.
 * Nothing here refuses a request while it is up, so callers must look at it first.
 */
#include "match/Move.h"

#include "arena/Block.h"
#include "arena/ExclusionZonesManager.h"
#include "arena/build/Build.h"
#include "core/Constants.h"
#include "core/DirectionTools.h"
#include "core/References.h"
#include "core/services/OnlineServices.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "maps/VolumesManager.h"
#include "match/GameRecorder.h"
#include "match/Player.h"

namespace {

float MoveTime() {
    return Constants::GetControlFloat(ControlPrefs::MoveTime);
}
float TurnTime() {
    return Constants::GetControlFloat(ControlPrefs::TurnTime);
}

}  // namespace

// The name must match the string TurnedWaitToMove passes to Invoke, or the pause could not find
// its method.
void Move::Awake() {
    RegisterMethod("CanMoveAgainAfterTurn", &Move::CanMoveAgainAfterTurn);
}

void Move::Update() {
    haventMovedTime += engine::Time::deltaTime();
    firstFreeFrame_ = false;
}

void Move::Initialise(LeftRight lr) {
    Facing = DirectionTools::Reverse(DirectionTools::LeftRightToDirection(lr));
}

void Move::LocalMove(Direction dir) {
    if (Rotating) {
        RotateHeldBlock(dir);
        return;
    }
    ChangePosition(dir);
}

void Move::ChangePosition(Direction dir) {
    if (Immobile) {
        ActualTurn(dir, true, false);
        return;
    }
    const Coord here = Cell();
    const Coord candidate = here + DirectionTools::DirToCoord(dir);
    // When blocked, the present cell is passed as the destination, and ActuallyMove takes equal
    // cells as a turn only. With (4,2) ahead of (3,2) and occupied, it gets (3,2) twice.
    ActuallyMove(here, CheckCollision(candidate, TeamNum()) ? here : candidate, dir);
}

void Move::LocalTurn(Direction dir) {
    if (dir == Facing) return;
    ActualTurn(dir, true, false);
    TurnedWaitToMove(TurnTime());
}

void Move::LocalFreeTurn(Direction dir) {
    if (dir != Facing) ActualTurn(dir, true, false);
}

void Move::RemoteMove(Coord dest) {
    const Coord here = Cell();
    // A step to the cell the player already stands on says nothing, and must not turn it.
    if (dest == here) return;
    ActuallyMove(here, dest, DirectionTools::CoordToDir(dest - here));
}

void Move::ActuallyMove(Coord current, Coord tohere, Direction dir) {
    // The cell changes before the turn because ActualTurn places the build cursor from Cell(),
    // which must already be the new one. Without a body ChangeCell returns false, and the step
    // becomes a turn that is told to the peers.
    const bool stepped = tohere != current && ChangeCell(current, tohere);
    ActualTurn(dir, !stepped, Constants::GetControlBool(ControlPrefs::DontTurnOnMove));
    if (stepped) StartSlide(current, tohere);
}

bool Move::ChangeCell(Coord current, Coord tohere) {
    Block* body = _Player ? _Player->_Block.get() : nullptr;
    if (!body) return false;
    // Remote players' steps are recorded too; only the message to the peers is held back for them.
    if (GameRecorder::Recording) GameRecorder::RecordAction(std::make_shared<RecordedActionMove>(PlayerNum(), tohere));
    body->Position = tohere;
    if (Refs::Ref) Refs::Ref->_SolidsGrid.MoveFromHereToThere(current, tohere, *body);
    TellOtherPlayersIveMoved(tohere);
    haventMovedTime = 0;
    return true;
}

void Move::ActualTurn(Direction dir, bool tellothers, bool dontactuallyturn) {
    if (Rotating) {
        RotateHeldBlock(dir);
        return;
    }
    const Direction before = Facing;
    if (!dontactuallyturn && dir != Facing) {
        if (GameRecorder::Recording) GameRecorder::RecordAction(std::make_shared<RecordedActionTurn>(PlayerNum(), dir));
        if (tellothers) TellOtherPlayersIveTurned(dir);
        Facing = dir;
    }
    if (Player* player = _Player.get()) player->Anim.Turn(before, Facing, player->Holding());
    // Needed even when the facing stays the same: a step in the direction already faced still has
    // to take the cursor along.
    PlaceBuildCursor();
}

void Move::PlaceBuildCursor() {
    if (Build* cursor = _Player ? _Player->_Build.get() : nullptr) cursor->PositionBuildZone(Cell(), Facing);
}

void Move::RotateHeldBlock(Direction dir) {
    TurnedWaitToMove(TurnTime());
    Build* cursor = _Player ? _Player->_Build.get() : nullptr;
    if (!cursor) return;
    cursor->RotateHeldBlock(dir);
    if (Constants::GetControlBool(ControlPrefs::QuickRotate)) cursor->Action();
}

void Move::TurnedWaitToMove(float time) {
    Moving = true;
    Invoke("CanMoveAgainAfterTurn", time);
}

void Move::StartSlide(Coord current, Coord tohere) {
    // A newer step (a peer's, while the last slide still runs) takes over the character.
    StopRoutine(slide_);
    slide_ = StartRoutine(LerpPlayerChar(current, tohere));
}

engine::Routine Move::LerpPlayerChar(Coord current, Coord tohere) {
    Moving = true;
    const float depth = transform().position().z;
    const engine::Vector3 from = current.ToVec3(depth), to = tohere.ToVec3(depth);
    // t grows before it is used, so the last share can pass 1: with a 0.1 s move and 0.04 s frames
    // it is 0.4, 0.8, then 1.2. The exact end position is set after the loop. A move time of zero
    // skips the loop and its division.
    for (float t = 0; t < MoveTime();) {
        t += engine::Time::deltaTime();
        transform().SetPosition(engine::Vector3::Lerp(from, to, t / MoveTime()));
        co_await engine::NextFrame();
    }
    Moving = false;
    firstFreeFrame_ = true;
    transform().SetPosition(to);
    if (Player* player = _Player.get()) player->Anim.SetAnimator(Facing, player->Holding());
}

void Move::TellOtherPlayersIveMoved(Coord nowpos) const {
    if (_Player && !_Player->IsRemote()) Online().Send(MoveMessage{nowpos});
}

void Move::TellOtherPlayersIveTurned(Direction facing) const {
    if (_Player && !_Player->IsRemote()) Online().Send(TurnMessage{facing});
}

// Without a volumes manager every cell counts as blocked, while a missing zones manager or
// Refs::Ref merely drops its own test.
bool Move::CheckCollision(Coord CandidatePosition, int teamnum) {
    const VolumesManager* volumes = VolumesManager::Instance.get();
    if (!volumes || !volumes->IsThisWithinMapVolumes(CandidatePosition)) return true;
    const ExclusionZonesManager* zones = ExclusionZonesManager::Instance.get();
    if (zones && zones->AmIExcludedFromHere(CandidatePosition, teamnum)) return true;
    return Refs::Ref && Refs::Ref->_SolidsGrid.IsSomethingHere(CandidatePosition);
}

Coord Move::Cell() const {
    const Block* body = _Player ? _Player->_Block.get() : nullptr;
    return body ? body->Position : Coord(transform().position());
}

int Move::PlayerNum() const {
    return _Player ? _Player->GetPlayerNum() : 0;
}

int Move::TeamNum() const {
    return _Player ? _Player->PlayerTeamNum() : 0;
}
