#pragma once
// The look of a turret line, carried by its muzzle and stretched back over the barrels so that the
// line reads as one long gun: a front piece on the muzzle, a back piece on the last barrel, a
// middle piece scaled to join them, a dark seam at the back and at every join, an energy socket
// per ball of the shot cost from the front to the back, and a health bar along the gun. Drawn along
// local +x from the muzzle at the origin; the turret art turns it to the facing.

#include <vector>

#include "core/Direction.h"
#include "core/Things.h"
#include "core/services/ColourPalette.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class BlockArt;
class SetHealthbar;

class BigZaptorsArt : public engine::Component {
public:
    // The middle piece's half length as drawn: its scale stretches that to reach the front piece.
    static constexpr float disttoMidEnd = 0.412f;

    engine::Handle<engine::GameObject> Circle;         // the front socket, copied back along the gun
    engine::Handle<engine::GameObject> CircleBackPos;  // where the last socket goes
    engine::Handle<BlockArt> Blart;                    // tints the gun's pieces
    engine::Handle<engine::GameObject> Front, Middle, Back;
    engine::Handle<engine::GameObject> MiddleEndOfFront;  // where the middle piece meets the front
    engine::Handle<engine::GameObject> BackBlackLines;    // the back seam, copied onto every join
    engine::Handle<engine::GameObject> BackBlackLinesPos, FrontBlackLinesPos;
    std::vector<engine::Handle<SetHealthbar>> HealthBars;
    std::vector<engine::Handle<engine::GameObject>> AdditionalBlackLines;
    std::vector<engine::Handle<engine::GameObject>> AdditionalCircles;

    // Stretches the gun over damtype + 1 blocks with a socket per ball of its shot cost.
    void SetSize(DamageType damtype);
    void SetFacing(Direction dir);
    void SetColour(const ColourPalette& colpal);
    // The bars show once the muzzle is hurt.
    void SetDamage(float hpleftratio);

private:
    void ScaleMiddle();
    void PlaceBlackLines(int blocks);
    void PlaceCircles(int cost);
    void StretchHealthBars(int blocks);
};
