/*
 * Moves a figure's bones from start poses to rest poses and then places game objects on them.
 * PinTo records a pair of poses and a pinned object, and LateUpdate uses both lists each frame.
 * Objects are held through handles, so one that has gone is skipped.
 */
#include "match/VersusRig.h"

#include "arena/art/SpineTools.h"
#include "core/Tools.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace {

VersusRig::Pose Between(const VersusRig::Pose& from, const VersusRig::Pose& to, float t) {
    return {engine::Vector2::Lerp(from.position, to.position, t), engine::Mathf::Lerp(from.rotation, to.rotation, t),
            engine::Vector2::Lerp(from.scale, to.scale, t)};
}

}  // namespace

VersusRig& VersusRig::AddTo(engine::GameObject& parent) {
    engine::GameObject* object = engine::CreateGameObject("VersusAnimation", &parent.transform());
    auto* figure = object->AddComponent<engine::SkeletonFigure>();
    figure->SetEnabled(false);
    auto* rig = object->AddComponent<VersusRig>();
    rig->Figure = figure;
    return *rig;
}

void VersusRig::PinTo(engine::GameObject& thing, const std::string& bone, const Pose& from, const Pose& to,
                      bool rotate, bool scale) {
    // The move and the pin are joined by bone name alone. Pinning two things to one bone adds two
    // moves for it, and the later one sets the pose.
    Moves.push_back({bone, from, to});
    Pins.push_back({&thing, bone, true, rotate, scale});
}

void VersusRig::LateUpdate() {
    engine::SkeletonFigure* figure = Figure.get();
    if (!figure) return;
    elapsed += engine::Time::deltaTime();
    const float t = Tools::Curve(elapsed / EntryTime);
    for (const BoneMove& move : Moves) {
        const Pose pose = Between(move.From, move.To, t);
        engine::SkeletonFigure::Bone& bone = figure->AddBone(move.Bone);
        bone.position = pose.position;
        bone.rotation = pose.rotation;
        bone.scale = pose.scale;
    }
    // Pins run after all the moves, so things follow this frame's bone poses, not the last
    // frame's.
    for (const Pin& pin : Pins)
        if (engine::GameObject* thing = pin.Thing.get())
            SpineTools::FollowBoneWithThing(*figure, thing->transform(), pin.Bone, pin.Position, pin.Rotate, pin.Scale,
                                            false, false);
}
