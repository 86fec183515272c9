#include "match/ZaptorVexaAnimator.h"

#include <string>

void ZaptorVexaAnimator::SetAnimator(Direction dir, bool holdin) {
    engine::SkeletonFigure* skeleton = SkelAnimator.get();
    if (!skeleton) return;
    std::string name(DirectionToString(dir));  // short enough never to allocate
    name.append(1, '_').append(HoldingToString(holdin));
    // A figure already in the animation goes on with it rather than restarting its loop.
    if (skeleton->AnimationName(0) != name) skeleton->SetAnimation(0, std::move(name), true);
    PointSpriteLeftRight(dir);
}

std::string_view ZaptorVexaAnimator::DirectionToString(Direction dir) {
    switch (dir) {
        case Direction::Up:
            return back;
        case Direction::Left:
        case Direction::Right:
            return side;
        case Direction::Down:
            break;
    }
    return front;
}

void ZaptorVexaAnimator::PointSpriteLeftRight(Direction dir) {
    engine::SkeletonFigure* skeleton = SkelAnimator.get();
    if (!skeleton) return;
    if (dir == Direction::Left) skeleton->flipX = true;
    if (dir == Direction::Right) skeleton->flipX = false;
}
