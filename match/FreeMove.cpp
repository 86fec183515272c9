/*
 * Turns the player by the stick, shifts the transform, lets Collision pull it back from blocked
 * neighbours, and only then compares the rounded position with the cell that Move holds. The exact
 * position lives in the transform and the occupied cell in Move. ChangeCell brings the two back
 * together, so the order of these steps matters.
 */
#include "match/FreeMove.h"

#include "arena/Block.h"
#include "core/Constants.h"
#include "core/services/StickInput.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "match/Move.h"
#include "match/Player.h"

void FreeMove::MoveFree(engine::Vector2 normalisedstickvec, float magnitude, float turnthresh, float movemin,
                        float movemax) {
    Move* move = _Player ? _Player->_Move.get() : nullptr;
    if (!move) return;
    Turn(normalisedstickvec, magnitude, turnthresh);
    // Checked after the turn, so an immobile player can still face another way.
    if (move->Immobile) return;

    // A linear ramp: with movemin 0.2 and movemax 0.8, a stick length of 0.5 gives half speed, and
    // 0.1 is clamped to 0.2 and gives 0.
    const float speed =
        engine::Mathf::InverseLerp(movemin, movemax, engine::Mathf::Clamp(magnitude, movemin, movemax));
    const engine::Vector2 step = SnapVec::SnapMoveDirection(normalisedstickvec) * speed *
                                 engine::Time::deltaTime() /
                                 Constants::GetControlFloat(ControlPrefs::MoveTime);
    const engine::Vector3 before = transform().position();
    transform().SetPosition(before + engine::Vector3(step));
    Collision();

    const Coord from = move->Cell();
    const Coord to(transform().position());
    if (to == from) return;
    // Only the four neighbours hold the glide back, so a diagonal glide can round into a blocked
    // corner cell: that frame's movement is refused.
    if (Move::CheckCollision(to, _Player->PlayerTeamNum())) {
        transform().SetPosition(before);
        return;
    }
    if (move->ChangeCell(from, to)) move->PlaceBuildCursor();
}

void FreeMove::Turn(engine::Vector2 normalisedstickvec, float magnitude, float turnthresh) {
    const engine::Vector2 stick = normalisedstickvec * magnitude;
    const auto [direction, moved] = StickInput::GetDirectionFromStickAxes(stick.x, stick.y, turnthresh);
    if (moved && _Player && _Player->_Move) _Player->_Move->LocalFreeTurn(direction);
}

void FreeMove::Collision() {
    if (!_Player || !_Player->_Move) return;
    const Coord cell = _Player->_Move->Cell();
    const int team = _Player->PlayerTeamNum();
    engine::Vector3 pos = transform().position();
    // The sign of the offset picks the neighbour to test: in cell 3 at x 3.2, dx is 0.2, so only
    // the cell at x 4 counts. If it is blocked, x returns to 3 while y keeps its movement, which
    // makes the slide along a wall.
    const float dx = pos.x - static_cast<float>(cell.x), dy = pos.y - static_cast<float>(cell.y);
    if ((dx > 0 && Move::CheckCollision(cell + Coord(1, 0), team)) ||
        (dx < 0 && Move::CheckCollision(cell + Coord(-1, 0), team)))
        pos.x = static_cast<float>(cell.x);
    if ((dy > 0 && Move::CheckCollision(cell + Coord(0, 1), team)) ||
        (dy < 0 && Move::CheckCollision(cell + Coord(0, -1), team)))
        pos.y = static_cast<float>(cell.y);
    transform().SetPosition(pos);
}
