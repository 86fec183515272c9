#pragma once
// A player's grid stepping and facing. The player stands on exactly one cell (its body block on
// the solids grid); a step moves it one orthogonal cell and shows the move as a timed slide, a
// turn faces it another way and holds it still for a moment.
//
// Every action has three sources: a local request (a control scheme or a computer opponent) runs
// the shared effect and then tells the peers and the recording; a peer's message or a replayed
// record enters the shared effect directly and is not sent again.

#include "core/Coord.h"
#include "core/Direction.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class Player;

class Move : public engine::Component {
public:
    engine::Handle<Player> _Player;
    bool Moving = false;  // a step slides or the pause after a turn runs; schemes ignore directions
    Direction Facing = Direction::Right;
    bool Immobile = false;      // frozen: requests turn the player but never step it
    bool Rotating = false;      // rotate mode: direction requests turn the held block instead
    float haventMovedTime = 0;  // scaled seconds since the last change of cell

    // From the end of a slide until this component's next frame, so a scheme may turn and step
    // again at once.
    bool FirstFreeFrame() const { return firstFreeFrame_; }

    // Faces the centre: a left player faces right, a right player left.
    void Initialise(LeftRight lr);

    // Local requests.
    void LocalMove(Direction dir);
    void LocalTurn(Direction dir);
    // A turn without the pause (free movement).
    void LocalFreeTurn(Direction dir);

    // A peer's or a replay's step and turn. A step may span any distance; it is not checked.
    void RemoteMove(Coord dest);
    void RemoteTurn(Direction dir) { ActualTurn(dir, false, false); }

    // Shared effects. A step turns the player toward it without a turn message (the peers derive
    // the facing from the step); a blocked step (tohere == current) turns it and sends the turn.
    void ActuallyMove(Coord current, Coord tohere, Direction dir);
    void ActualTurn(Direction dir, bool tellothers, bool dontactuallyturn);
    // The body leaves current for tohere: recorded, moved on the solids grid, told to the peers.
    // False for a player without a body.
    bool ChangeCell(Coord current, Coord tohere);
    void ChangePosition(Direction dir);
    // Turns the held block instead of the player (and places it at once with QuickRotate).
    void RotateHeldBlock(Direction dir);
    // The build cursor goes to the cell the player faces.
    void PlaceBuildCursor();
    void TurnedWaitToMove(float time);
    void CanMoveAgainAfterTurn() { Moving = false; }

    // Sent only for a player of this device.
    void TellOtherPlayersIveMoved(Coord nowpos) const;
    void TellOtherPlayersIveTurned(Direction facing) const;

    // A cell is blocked outside every playable volume, where an exclusion zone bars the team, and
    // where the solids grid holds anything (other players included).
    static bool CheckCollision(Coord CandidatePosition, int teamnum);

    // The cell the player's body stands on.
    Coord Cell() const;

protected:
    void Awake() override;
    void Update() override;

private:
    int PlayerNum() const;
    int TeamNum() const;
    void StartSlide(Coord current, Coord tohere);
    engine::Routine LerpPlayerChar(Coord current, Coord tohere);

    bool firstFreeFrame_ = false;
    engine::RoutineRef slide_;
};
