// The two robot bodies: ZaptorVexa, a round robot with a wide visor and an antenna light, and
// RoboTron, a boxy one with two round eyes, a grille mouth and twin antennae.

#include <cmath>

#include "engine/sdl/ArtCharacterParts.h"

namespace engine::sdl {

namespace {

float Blink(const Pose& pose) {
    return 0.6f + 0.4f * std::sin(2 * Mathf::PI * pose.phase);
}

// Base and tip are in the figure's own coordinates and are posed here, so callers must not pass
// them through the pose first. The light's blink multiplies the figure's alpha, so it fades along
// with the figure.
void Antenna(ArtCanvas& c, const FigureColours& k, const Pose& pose, Vector2 base, Vector2 tip) {
    c.Segment(pose.At(base.x, base.y), pose.At(tip.x, tip.y), 0.035f, k.dark);
    c.Disc(pose.At(tip.x, tip.y), 0.045f, WithAlpha(Lighter(k.light, 0.7f), k.alpha * Blink(pose)));
}

}  // namespace

void DrawZaptorVexa(ArtCanvas& c, const FigureColours& k, const Pose& pose) {
    using namespace palette;
    Shadow(c, k);
    Feet(c, pose, k.dark, 0.07f);
    RestingHands(c, pose, k.dark, 0.065f);
    const float earX = pose.Side() ? -0.02f : 0.3f;
    // The ears go under the body: at 0.3 they stick out 0.08 beyond its 0.31 radius, while in side
    // view the body covers them.
    for (const float sx : {-1.0f, 1.0f}) c.Disc(pose.At(sx * earX, 0.02f), 0.09f, k.dark);
    c.Disc(pose.At(0, -0.02f), 0.31f, k.dark);
    c.Disc(pose.At(0, -0.02f), 0.26f, k.light);
    if (pose.Front()) {
        c.RoundedRect(pose.At(-0.2f, 0.01f), pose.At(0.2f, 0.16f), 0.07f, k.Fixed(Glass));
        c.RoundedRect(pose.At(-0.15f, 0.06f), pose.At(0.15f, 0.11f), 0.025f, k.Fixed(Visor));
        // The chest light uses the same blink as the antenna, so the two pulse in step.
        c.Disc(pose.At(0, -0.15f), 0.045f, WithAlpha(Lighter(k.light, 0.7f), k.alpha * Blink(pose)));
    } else if (pose.Back()) {
        c.RoundedRect(pose.At(-0.13f, -0.18f), pose.At(0.13f, 0.04f), 0.05f, k.dark);
        for (const float y : {-0.11f, -0.04f}) c.Segment(pose.At(-0.08f, y), pose.At(0.08f, y), 0.025f, k.light);
    } else {
        c.RoundedRect(pose.At(0.06f, 0.01f), pose.At(0.3f, 0.16f), 0.06f, k.Fixed(Glass));
        c.RoundedRect(pose.At(0.12f, 0.06f), pose.At(0.28f, 0.11f), 0.025f, k.Fixed(Visor));
    }
    // The base is 0.03 below the body's top at 0.29, so no gap shows between them. In side view
    // the tip leans back, away from the visor.
    Antenna(c, k, pose, {pose.Side() ? -0.06f : 0.0f, 0.26f}, {pose.Side() ? -0.1f : 0.0f, 0.4f});
    ReachingHands(c, k, pose, k.dark, 0.065f);
}

// Each part is a dark shape with a smaller light one on top, whose inset makes the outline. The
// details of the view go over these plates, so they have to come later.
void DrawRoboTron(ArtCanvas& c, const FigureColours& k, const Pose& pose) {
    using namespace palette;
    Shadow(c, k);
    Feet(c, pose, k.dark, 0.075f);
    RestingHands(c, pose, k.dark, 0.07f);
    const float half = pose.Side() ? 0.15f : 0.24f;
    // Torso and head: dark frames round light plates.
    c.RoundedRect(pose.At(-half, -0.32f), pose.At(half, 0.02f), 0.05f, k.dark);
    c.RoundedRect(pose.At(-half + 0.04f, -0.28f), pose.At(half - 0.04f, -0.02f), 0.03f, k.light);
    const float head = pose.Side() ? 0.16f : 0.2f;
    // The head starts at 0, below the torso's top at 0.02, and this overlap joins the two without
    // a neck.
    c.RoundedRect(pose.At(-head, 0.0f), pose.At(head, 0.3f), 0.06f, k.dark);
    c.RoundedRect(pose.At(-head + 0.035f, 0.035f), pose.At(head - 0.035f, 0.265f), 0.04f, k.light);
    if (pose.Front()) {
        for (const float sx : {-1.0f, 1.0f}) {
            c.Disc(pose.At(sx * 0.085f, 0.18f), 0.055f, k.Fixed(Glass));
            c.Disc(pose.At(sx * 0.085f, 0.18f), 0.03f, k.Fixed(Visor));
        }
        for (const float x : {-0.06f, 0.0f, 0.06f}) c.Segment(pose.At(x, 0.06f), pose.At(x, 0.11f), 0.022f, k.dark);
        c.Rect(pose.At(-0.09f, -0.2f), pose.At(0.09f, -0.08f), k.dark);
        for (const float sx : {-1.0f, 1.0f}) c.Disc(pose.At(sx * 0.04f, -0.14f), 0.02f, k.Fixed(Visor));
    } else if (pose.Back()) {
        for (const float y : {0.1f, 0.16f, 0.22f}) c.Segment(pose.At(-0.1f, y), pose.At(0.1f, y), 0.02f, k.dark);
        // Four rivets, one near each corner of the back plate.
        for (const float sx : {-1.0f, 1.0f})
            for (const float y : {-0.23f, -0.07f}) c.Disc(pose.At(sx * 0.14f, y), 0.022f, k.dark);
    } else {
        c.Disc(pose.At(0.08f, 0.18f), 0.05f, k.Fixed(Glass));
        // The pupil is 0.01 ahead of the eye's centre, so that the robot looks the way it faces.
        c.Disc(pose.At(0.09f, 0.18f), 0.027f, k.Fixed(Visor));
        c.Segment(pose.At(0.06f, 0.08f), pose.At(0.13f, 0.08f), 0.022f, k.dark);
    }
    if (pose.Side()) {
        Antenna(c, k, pose, {-0.02f, 0.3f}, {-0.06f, 0.42f});
    } else {
        // The twin antennae are mirrored and splay outward, from 0.11 at the head to 0.16 at the
        // tips; the side view shows a single one leaning back.
        for (const float sx : {-1.0f, 1.0f}) Antenna(c, k, pose, {sx * 0.11f, 0.3f}, {sx * 0.16f, 0.42f});
    }
    ReachingHands(c, k, pose, k.dark, 0.07f);
}

}  // namespace engine::sdl
