#pragma once
// A group of holes in a receptacle display: up to five in a row for banks and price slots, or a
// turret's whole line. Balls fill the holes in order and leave them in reverse order; the first
// filledHoles holes are always the full ones.

#include <vector>

#include "arena/receptacles/HoleFade.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"

class ReceptacleGroup : public engine::Component {
public:
    engine::Handle<HoleFade> ExampleHole;  // the template's first hole
    std::vector<engine::Handle<HoleFade>> Holes;
    int ActiveHoles = 0;
    int filledHoles = 0;

    // Takes up to five holes off the caller's count; a full group with a gap lays its holes in a row.
    void Init(int& holenum, const engine::Color& oncolor, const engine::Color& offcolor, bool ShowHoles,
              float Xgap);
    // holenum holes evenly from the example hole to that point plus EndPosRelativeToStart (world).
    void InitZaptor(int holenum, const engine::Color& oncolor, const engine::Color& offcolor,
                    const engine::Vector3& EndPosRelativeToStart);
    void InitAllBalls(const engine::Color& col, const engine::Color& offcol, bool ShowHoles);
    // Hole k at (Xgap * k, 0) from the group, keeping its depth.
    void ArrangeLinearly(float Xgap);
    // Fills the next hole in use; false when all are full.
    bool AddBall(const engine::Vector3& fromhere);
    // Empties the last full hole; false when none is full.
    bool RemoveBall(const engine::Vector3& tohere);
    void UseAllBalls();
    void Splode();
    void NotEnoughMoney();
};
