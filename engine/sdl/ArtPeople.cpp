// The two people: Ninjama, a ninja in a light suit with a dark hood, an eye slit and a headband
// whose tails fly behind, a sword on the back; and Sally, in a light dress, with dark hair in
// two bunches tied with light bows.

#include <cmath>

#include "engine/sdl/ArtCharacterParts.h"

namespace engine::sdl {

namespace {

// A trapezoid body from the hem (wide) up to the shoulders.
void Trunk(ArtCanvas& c, const Pose& pose, float hem, float shoulders, float bottom, float top, const Color& colour) {
    // The corners run round the outline, left hem, right hem, right shoulder, left shoulder;
    // swapping two neighbours would cross the sides into an hourglass.
    const Vector2 corners[] = {pose.At(-hem, bottom), pose.At(hem, bottom), pose.At(shoulders, top),
                               pose.At(-shoulders, top)};
    c.Polygon(corners, 4, colour);
}

// A bow: two small triangles meeting at a knot.
void Bow(ArtCanvas& c, const FigureColours& k, Vector2 at, float size) {
    // The size is the reach of one wing: at 0.06 each wing goes 0.06 sideways and 0.042 up and
    // down from the knot. The point is used as given, so callers pass it through the pose first.
    // The right wing lists its outer corners bottom first so that both triangles wind the same
    // way.
    const Vector2 left[] = {at, {at.x - size, at.y + size * 0.7f}, {at.x - size, at.y - size * 0.7f}};
    const Vector2 right[] = {at, {at.x + size, at.y - size * 0.7f}, {at.x + size, at.y + size * 0.7f}};
    c.Polygon(left, 3, k.light);
    c.Polygon(right, 3, k.light);
    c.Disc(at, size * 0.35f, k.dark);
}

}  // namespace

// Painted from back to front: shadow, feet and resting hands go under the trunk, the hood over the
// trunk, and the reaching hands over everything. Moving a call changes what covers what.
void DrawNinjama(ArtCanvas& c, const FigureColours& k, const Pose& pose) {
    using namespace palette;
    Shadow(c, k);
    Feet(c, pose, k.dark, 0.065f);
    RestingHands(c, pose, k.dark, 0.06f);
    const float half = pose.Side() ? 0.15f : 0.2f;
    Trunk(c, pose, half, half - 0.05f, -0.34f, -0.02f, k.dark);
    // The light suit sits inside the dark trunk and leaves it showing as an outline, 0.035 wide at
    // the hem and 0.03 at the shoulders in each view, since both widths derive from the same half.
    Trunk(c, pose, half - 0.035f, half - 0.08f, -0.31f, -0.04f, k.light);
    c.Rect(pose.At(-half + 0.02f, -0.2f), pose.At(half - 0.02f, -0.15f), k.dark);  // the belt
    // The sword goes on before the hood, which then covers its upper end: that end is about 0.204
    // from the head's centre, within the radius of 0.21.
    if (pose.Back()) c.Segment(pose.At(-0.2f, -0.26f), pose.At(0.2f, 0.1f), 0.05f, k.Fixed(Steel));
    const Vector2 head = pose.At(pose.Side() ? -0.01f : 0.0f, 0.14f);
    c.Disc(head, 0.21f, k.dark);
    // The headband, its tails flying behind the head.
    const float flutter = 0.03f * std::sin(2 * Mathf::PI * pose.phase);
    c.Rect(pose.At(-0.2f, 0.2f), pose.At(0.2f, 0.25f), k.light);
    if (pose.Side()) {
        // Both tips get the same flutter, so the tails swing together and stay 0.1 apart: a
        // quarter through the loop they are at 0.31 and 0.21.
        for (const float dy : {0.05f, -0.05f})
            c.Segment(pose.At(-0.18f, 0.23f), pose.At(-0.4f, 0.23f + dy + flutter), 0.035f, k.light);
    } else if (pose.Back()) {
        c.Disc(pose.At(0, 0.225f), 0.04f, k.light);
        // Here the flutter is mirrored, so the tails spread and close between 0.09 and 0.15 from
        // the middle.
        for (const float sx : {-1.0f, 1.0f})
            c.Segment(pose.At(0, 0.22f), pose.At(sx * (0.12f + flutter), 0.0f), 0.035f, k.light);
    } else {
        c.Rect(pose.At(-0.05f, 0.205f), pose.At(0.05f, 0.245f), k.Fixed(Steel));
    }
    // The eye slit.
    if (pose.Front()) {
        c.RoundedRect(pose.At(-0.16f, 0.09f), pose.At(0.16f, 0.17f), 0.035f, k.Fixed(Skin));
        for (const float sx : {-1.0f, 1.0f})
            c.Segment(pose.At(sx * 0.035f, 0.13f), pose.At(sx * 0.1f, 0.14f), 0.03f, k.Fixed(Ink));
    } else if (pose.Side()) {
        // The side view faces +x, so the slit runs to 0.2, the hood's front edge (-0.01 + 0.21).
        // The back view has no branch here and keeps a plain hood.
        c.RoundedRect(pose.At(0.04f, 0.09f), pose.At(0.2f, 0.17f), 0.035f, k.Fixed(Skin));
        c.Segment(pose.At(0.1f, 0.135f), pose.At(0.16f, 0.14f), 0.03f, k.Fixed(Ink));
    }
    ReachingHands(c, k, pose, k.dark, 0.06f);
}

void DrawSally(ArtCanvas& c, const FigureColours& k, const Pose& pose) {
    using namespace palette;
    Shadow(c, k);
    Feet(c, pose, k.dark, 0.06f);
    RestingHands(c, pose, k.Fixed(Skin), 0.055f);
    const float hem = pose.Side() ? 0.2f : 0.26f;
    Trunk(c, pose, hem, 0.1f, -0.33f, -0.02f, k.light);
    // The upper width is 0.02 less than the hem to follow the dress's own taper.
    Trunk(c, pose, hem, hem - 0.02f, -0.33f, -0.28f, k.dark);  // the hem band
    const float bunchX = 0.22f;
    if (pose.Side()) {
        // From the side one bunch shows, behind the head. Bunches are drawn before the hair disc,
        // which covers their inner part.
        c.Disc(pose.At(-bunchX, 0.08f), 0.085f, k.dark);
    } else {
        for (const float sx : {-1.0f, 1.0f}) c.Disc(pose.At(sx * bunchX, 0.08f), 0.08f, k.dark);
    }
    c.Disc(pose.At(0, 0.13f), 0.21f, k.dark);
    if (pose.Front()) {
        // The face is smaller than the hair disc and set 0.03 lower, so hair frames it by 0.075 at
        // the top but 0.015 at the chin.
        c.Disc(pose.At(0, 0.1f), 0.165f, k.Fixed(Skin));
        // The fringe must follow the face it covers; its lower edge at 0.16 stays clear of the
        // eyes, which end at 0.118.
        const Vector2 fringe[] = {pose.At(-0.17f, 0.16f), pose.At(0.17f, 0.16f), pose.At(0.12f, 0.28f),
                                  pose.At(-0.12f, 0.28f)};
        c.Polygon(fringe, 4, k.dark);
        for (const float sx : {-1.0f, 1.0f}) {
            c.Disc(pose.At(sx * 0.065f, 0.09f), 0.028f, k.Fixed(Ink));
            c.Disc(pose.At(sx * 0.11f, 0.04f), 0.03f, k.Fixed(Blush));
        }
    } else if (pose.Side()) {
        Ellipse(c, pose.At(0.08f, 0.1f), 0.13f, 0.155f, k.Fixed(Skin));
        const Vector2 fringe[] = {pose.At(-0.05f, 0.16f), pose.At(0.2f, 0.16f), pose.At(0.12f, 0.3f),
                                  pose.At(-0.05f, 0.3f)};
        c.Polygon(fringe, 4, k.dark);
        c.Disc(pose.At(0.14f, 0.09f), 0.026f, k.Fixed(Ink));
        c.Disc(pose.At(0.13f, 0.03f), 0.028f, k.Fixed(Blush));
    }
    if (pose.Side()) {
        Bow(c, k, pose.At(-0.17f, 0.18f), 0.07f);
    } else {
        // Bows come after the hair so that they lie on it, just above the bunches, whose tops are
        // at 0.16.
        for (const float sx : {-1.0f, 1.0f}) Bow(c, k, pose.At(sx * bunchX, 0.17f), 0.06f);
        if (pose.Back()) Bow(c, k, pose.At(0, 0.2f), 0.09f);
    }
    ReachingHands(c, k, pose, k.Fixed(Skin), 0.055f);
}

}  // namespace engine::sdl
