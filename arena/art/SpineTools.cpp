/*
 * Copies a bone's place, turn and size onto another transform in independent steps. Each writes an
 * absolute value, so the call has to be repeated for the thing to keep following a moving bone.
 */
#include "arena/art/SpineTools.h"

void SpineTools::FollowBoneWithThing(engine::SkeletonFigure& figure, engine::Transform& thing, std::string_view bonename,
                                     bool position, bool rotate, bool scale, bool ScaleswapXY, bool onlyMoveY) {
    const engine::SkeletonFigure::Bone* bone = figure.FindBone(bonename);
    if (!bone) return;
    if (position) PositionThing(figure.transform(), thing, *bone, onlyMoveY);
    if (rotate) RotateThing(thing, *bone);
    if (scale) ScaleThing(thing, *bone, ScaleswapXY);
}

void SpineTools::PositionThing(const engine::Transform& figure, engine::Transform& thing,
                               const engine::SkeletonFigure::Bone& bone, bool onlyY) {
    // The bone's position is in the figure's own space and has to pass through the figure's
    // transform to become a scene position.
    const engine::Vector3 at = figure.TransformPoint({bone.position.x, bone.position.y, 0});
    if (onlyY) {
        const engine::Vector3 now = thing.position();
        thing.SetPosition({now.x, at.y, now.z});
    } else {
        thing.SetPosition(at);
    }
}

void SpineTools::RotateThing(engine::Transform& thing, const engine::SkeletonFigure::Bone& bone) {
    thing.SetEulerAngles({0, 0, bone.rotation - 90});
}

void SpineTools::ScaleThing(engine::Transform& thing, const engine::SkeletonFigure::Bone& bone, bool swapXY) {
    // Swapped, a bone scale of (2, 1) becomes (1, 2); z is 1 either way.
    thing.SetLocalScale(swapXY ? engine::Vector3{bone.scale.y, bone.scale.x, 1} : engine::Vector3{bone.scale.x, bone.scale.y, 1});
}
