#pragma once
// Picks the character's animation from its facing and whether it holds a block: the view
// ("back" facing up, "front" facing down, "side" facing left or right) and "_fire" while holding
// or "_idle" otherwise, so "side_fire" or "back_idle"; the side view is drawn facing right and
// flipped for a left facing. Turning shows the new facing at once; a step is shown by the slide
// itself, so walking has no animation of its own. It only changes what is drawn.

#include <string_view>

#include "core/Direction.h"
#include "engine/Handle.h"
#include "engine/RendererFigures.h"

class ZaptorVexaAnimator {
public:
    static constexpr std::string_view idle = "idle";
    static constexpr std::string_view holding = "fire";
    static constexpr std::string_view back = "back";
    static constexpr std::string_view front = "front";
    static constexpr std::string_view side = "side";

    engine::Handle<engine::SkeletonFigure> SkelAnimator;

    void Initialise(engine::SkeletonFigure* skeleton) { SkelAnimator = skeleton; }
    void SetAnimator(Direction dir, bool holdin);
    // A turn shows the new facing at once, from whichever it left.
    void Turn(Direction /*current*/, Direction to, bool holdin) { SetAnimator(to, holdin); }
    void Grab(Direction dir, bool holdinafter) { SetAnimator(dir, holdinafter); }
    void UnGrab(Direction dir) { SetAnimator(dir, false); }

    // "front" for Down and for any value outside the four directions.
    static std::string_view DirectionToString(Direction dir);
    static std::string_view HoldingToString(bool holdin) { return holdin ? holding : idle; }

private:
    // Left flips the figure, Right unflips it; Up and Down keep the flip they find.
    void PointSpriteLeftRight(Direction dir);
};
