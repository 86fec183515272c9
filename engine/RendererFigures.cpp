/*
 * Holds a figure's animation tracks and bones as data and advances the track clocks. An empty
 * animation name marks a track as idle: GetTrack then returns null and Update leaves its time
 * alone.
 */
#include "engine/RendererFigures.h"

#include "engine/Time.h"

namespace engine {

void SkeletonFigure::SetAnimation(int track, std::string animation, bool loop) {
    if (track < 0) return;
    // Skipped tracks are created idle: setting track 2 on a new figure makes three, with 0 and 1
    // empty. Growing may move the tracks, so pointers from GetTrack must not be kept across this
    // call.
    if (static_cast<std::size_t>(track) >= tracks_.size())
        tracks_.resize(static_cast<std::size_t>(track) + 1);
    tracks_[static_cast<std::size_t>(track)] = {std::move(animation), loop, 0};
}

void SkeletonFigure::ClearTrack(int track) {
    if (track >= 0 && static_cast<std::size_t>(track) < tracks_.size())
        tracks_[static_cast<std::size_t>(track)] = {};
}

const SkeletonFigure::Track* SkeletonFigure::GetTrack(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    const Track& t = tracks_[static_cast<std::size_t>(track)];
    return t.animation.empty() ? nullptr : &t;
}

const std::string& SkeletonFigure::AnimationName(int track) const {
    static const std::string none;
    const Track* t = GetTrack(track);
    return t ? t->animation : none;
}

SkeletonFigure::Bone& SkeletonFigure::AddBone(std::string name) {
    // A bone that already exists comes back with its current pose, not reset.
    if (Bone* existing = FindBone(name)) return *existing;
    Bone bone;
    bone.name = std::move(name);
    bones_.push_back(std::move(bone));
    return bones_.back();
}

SkeletonFigure::Bone* SkeletonFigure::FindBone(std::string_view name) {
    for (Bone& b : bones_)
        if (b.name == name) return &b;
    return nullptr;
}

// Time is not wrapped here, even for looping tracks; it keeps growing until the track is set again
// or cleared.
void SkeletonFigure::Update() {
    const float dt = Time::deltaTime() * timeScale;
    for (Track& t : tracks_)
        if (!t.animation.empty()) t.time += dt;
}

}  // namespace engine
