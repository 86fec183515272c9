/*
 * Draws the character by following it. AddTo builds a child object and ties figure and player
 * together in both directions; from then on LateUpdate copies the player's dead flag and facing
 * onto the figure, so the player's code needn't report either change.
 */
#include "match/PlayerFigure.h"

#include "arena/art/FigureColourers.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "match/Move.h"
#include "match/Player.h"

namespace {

// The art's visor looks along local +y.
float DegreesFor(Direction facing) {
    // Angles grow counterclockwise about z, so 90 swings the visor from up to left and 270 to
    // right. The return after the switch covers values outside the enum.
    switch (facing) {
        case Direction::Up:
            return 0;
        case Direction::Left:
            return 90;
        case Direction::Down:
            return 180;
        case Direction::Right:
            return 270;
    }
    return 0;
}

}  // namespace

PlayerFigure* PlayerFigure::AddTo(engine::GameObject& root, Player& player) {
    engine::GameObject* object = engine::CreateGameObject("Figure", &root.transform());
    auto* look = object->AddComponent<PlayerFigure>();
    look->_Player = &player;
    auto* figure = object->AddComponent<engine::SkeletonFigure>();
    figure->skeleton = "Character";
    figure->sortingOrder = SortingOrder;
    look->Figure = figure;
    auto* colourer = object->AddComponent<SpineColourer>();
    colourer->Mren = figure;
    // Lets the player's SetColour and SetDamageVisuals reach this figure.
    player._SkeletonColourer = colourer;
    return look;
}

void PlayerFigure::LateUpdate() {
    const Player* player = _Player.get();
    engine::SkeletonFigure* figure = Figure.get();
    if (!player || !figure) return;
    // Being equal means the two disagree, since a living player's figure should be enabled;
    // SetEnabled is thus called only on a change.
    if (figure->enabled() == player->IAmDead) figure->SetEnabled(!player->IAmDead);
    if (const Move* move = player->_Move.get())
        transform().SetLocalEulerAngles({0, 0, DegreesFor(move->Facing)});
}
