#include "engine/sdl/ArtCharacterParts.h"

#include <cmath>

namespace engine::sdl {

namespace {

constexpr int kEllipseCorners = 24;

// Where the hands reach in each view while holding, and where the grip glows beyond them.
struct Reach {
    Vector2 hand;  // the right hand; the left one mirrors it in x, except from the side
    Vector2 grip;
};

Reach ReachOf(const Pose& pose) {
    switch (pose.view) {
        case View::Front:
            return {{0.13f, -0.2f}, {0, -0.33f}};
        case View::Back:
            return {{0.17f, 0.3f}, {0, 0.4f}};
        case View::Side:
            break;
    }
    return {{0.33f, -0.03f}, {0.41f, -0.03f}};
}

}  // namespace

FigureColours ColoursOf(const ArtStyle& style) {
    const float alpha = style.tint.a;
    return {style.tint, WithAlpha(style.accent, alpha), alpha};
}

void Ellipse(ArtCanvas& c, Vector2 centre, float rx, float ry, const Color& colour) {
    Vector2 corners[kEllipseCorners];
    for (int i = 0; i < kEllipseCorners; ++i) {
        const float angle = 2 * Mathf::PI * static_cast<float>(i) / kEllipseCorners;
        corners[i] = {centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle)};
    }
    c.Polygon(corners, kEllipseCorners, colour);
}

void Shadow(ArtCanvas& c, const FigureColours& k) {
    c.Glow({0, -0.38f}, 0.36f, WithAlpha(Color::black(), 0.4f * k.alpha));
}

void Feet(ArtCanvas& c, const Pose& pose, const Color& colour, float radius) {
    if (pose.Side()) {
        // A short stride that swaps over the loop.
        const float stride = 0.04f * std::sin(2 * Mathf::PI * pose.phase);
        Ellipse(c, {-0.06f - stride, -0.37f}, radius * 1.3f, radius, colour);
        Ellipse(c, {0.08f + stride, -0.37f}, radius * 1.3f, radius, colour);
        return;
    }
    for (const float sx : {-1.0f, 1.0f}) Ellipse(c, {sx * 0.12f, -0.37f}, radius, radius * 0.8f, colour);
}

void RestingHands(ArtCanvas& c, const Pose& pose, const Color& colour, float radius) {
    if (pose.holding) return;
    if (pose.Side()) return;  // the near hand rests over the body: drawn with the reaching ones
    for (const float sx : {-1.0f, 1.0f}) c.Disc(pose.At(sx * 0.28f, -0.15f), radius, colour);
}

void ReachingHands(ArtCanvas& c, const FigureColours& k, const Pose& pose, const Color& colour, float radius) {
    if (!pose.holding) {
        if (pose.Side()) c.Disc(pose.At(0.03f, -0.16f), radius, colour);
        return;
    }
    const Reach reach = ReachOf(pose);
    const float pulse = 0.65f + 0.35f * std::sin(2 * Mathf::PI * pose.phase);
    const Vector2 grip = pose.At(reach.grip.x, reach.grip.y);
    c.Glow(grip, 0.12f, WithAlpha(Lighter(k.light, 0.6f), k.alpha * pulse));
    c.Disc(grip, 0.03f, WithAlpha(Lighter(k.light, 0.85f), k.alpha * pulse));
    if (pose.Side()) {
        c.Disc(pose.At(reach.hand.x, reach.hand.y), radius, colour);
        return;
    }
    for (const float sx : {-1.0f, 1.0f}) c.Disc(pose.At(sx * reach.hand.x, reach.hand.y), radius, colour);
}

}  // namespace engine::sdl
