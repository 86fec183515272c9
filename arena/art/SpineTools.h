#pragma once
// Pins an object to a bone of a skeletal figure: its place, its turn and its size follow the
// bone's, each only when asked for.

#include <string_view>

#include "engine/RendererFigures.h"
#include "engine/Transform.h"

struct SpineTools {
    SpineTools() = delete;

    // Nothing happens when the figure has no bone of that name.
    static void FollowBoneWithThing(engine::SkeletonFigure& figure, engine::Transform& thing, std::string_view bonename,
                                    bool position, bool rotate, bool scale, bool ScaleswapXY, bool onlyMoveY);

    // The thing moves to the bone's place in the scene, or with onlyY only up or down to it.
    static void PositionThing(const engine::Transform& figure, engine::Transform& thing,
                              const engine::SkeletonFigure::Bone& bone, bool onlyY);
    // The thing turns about z by the bone's rotation less a quarter turn.
    static void RotateThing(engine::Transform& thing, const engine::SkeletonFigure::Bone& bone);
    static void ScaleThing(engine::Transform& thing, const engine::SkeletonFigure::Bone& bone, bool swapXY);
};
