// The two animals: KingDog, a light dog with dark floppy ears, a snout and a golden crown, its
// tail wagging; and Pig, a round light pig with a big snout, pointed dark ears and a curly tail.

#include <cmath>

#include "engine/sdl/ArtCharacterParts.h"

namespace engine::sdl {

namespace {

// A three-pointed crown standing on the point given.
void Crown(ArtCanvas& c, const FigureColours& k, Vector2 base) {
    const Color gold = k.Fixed(palette::Gold);
    c.Rect({base.x - 0.12f, base.y}, {base.x + 0.12f, base.y + 0.05f}, gold);
    // Each point's foot starts at 0.04, just below the band's top edge at 0.05, so the pieces
    // overlap and no gap shows between them.
    for (const float x : {-0.09f, 0.0f, 0.09f}) {
        const Vector2 point[] = {{base.x + x - 0.04f, base.y + 0.04f}, {base.x + x + 0.04f, base.y + 0.04f},
                                 {base.x + x, base.y + 0.13f}};
        c.Polygon(point, 3, gold);
    }
    c.Disc({base.x, base.y + 0.025f}, 0.018f, k.Fixed(palette::Visor));
}

// A curl of tail.
void CurlyTail(ArtCanvas& c, const FigureColours& k, Vector2 at) {
    c.Ring(at, 0.025f, 0.05f, k.dark);
}

}  // namespace

// A later shape covers an earlier one, so the order of calls sets the depth: shadow, tail, feet
// and resting hands, body, head, face, crown, and reaching hands over everything. In the side pose
// the snout lies at positive x and the tail at negative x.
void DrawKingDog(ArtCanvas& c, const FigureColours& k, const Pose& pose) {
    using namespace palette;
    Shadow(c, k);
    // A full sine over the phase: the swing is the same at 0 and 1, so the loop closes without a
    // jump; at 0.25 it peaks at 0.07.
    const float wag = 0.07f * std::sin(2 * Mathf::PI * pose.phase);
    if (pose.Back()) c.Segment(pose.At(0, -0.22f), pose.At(wag, -0.02f), 0.05f, k.dark);
    if (pose.Side()) c.Segment(pose.At(-0.17f, -0.2f), pose.At(-0.3f, -0.05f + wag / 2), 0.05f, k.dark);
    Feet(c, pose, k.dark, 0.07f);
    RestingHands(c, pose, k.light, 0.065f);
    const float half = pose.Side() ? 0.17f : 0.2f;
    c.RoundedRect(pose.At(-half, -0.33f), pose.At(half, -0.01f), 0.1f, k.dark);
    c.RoundedRect(pose.At(-half + 0.035f, -0.3f), pose.At(half - 0.035f, -0.04f), 0.08f, k.light);
    const Vector2 head = pose.At(pose.Side() ? 0.02f : 0.0f, 0.12f);
    if (pose.Side()) {
        Ellipse(c, pose.At(-0.07f, 0.08f), 0.07f, 0.13f, k.dark);  // the far ear shows behind
    } else {
        for (const float sx : {-1.0f, 1.0f}) Ellipse(c, pose.At(sx * 0.2f, 0.08f), 0.07f, 0.13f, k.dark);
    }
    c.Disc(head, 0.21f, k.dark);
    c.Disc(head, 0.18f, k.light);
    if (pose.Front()) {
        Ellipse(c, pose.At(0, 0.05f), 0.1f, 0.07f, Lighter(k.light, 0.5f));
        c.Disc(pose.At(0, 0.08f), 0.035f, k.Fixed(Ink));
        for (const float sx : {-1.0f, 1.0f}) c.Disc(pose.At(sx * 0.08f, 0.16f), 0.028f, k.Fixed(Ink));
    } else if (pose.Side()) {
        // The muzzle reaches x 0.3 while the head's rim ends at 0.23, so it stands out in profile.
        // A back pose takes neither branch and gets no face.
        Ellipse(c, pose.At(0.2f, 0.07f), 0.1f, 0.07f, Lighter(k.light, 0.5f));
        c.Disc(pose.At(0.29f, 0.09f), 0.035f, k.Fixed(Ink));
        c.Disc(pose.At(0.1f, 0.17f), 0.027f, k.Fixed(Ink));
        Ellipse(c, pose.At(-0.03f, 0.1f), 0.06f, 0.12f, k.dark);  // the near ear
    }
    // The head point has already been through pose.At, so plain offsets are added to it here. The
    // base lies 0.15 above the centre, inside the 0.18 face, which keeps the crown seated on the
    // head.
    Crown(c, k, {head.x - (pose.Side() ? 0.03f : 0.0f), head.y + 0.15f});
    ReachingHands(c, k, pose, k.light, 0.065f);
}

void DrawPig(ArtCanvas& c, const FigureColours& k, const Pose& pose) {
    using namespace palette;
    Shadow(c, k);
    Feet(c, pose, k.dark, 0.065f);
    RestingHands(c, pose, k.dark, 0.06f);
    // The ears: pointed, dark, standing up at the top of the round body.
    const auto ear = [&](float x, float lean) {
        // The body is painted later and its top is at 0.23, so it overlaps the ear's foot and
        // leaves the tip clear. With x 0.15 and lean 0.05 the foot spans 0.08 to 0.22 and the tip
        // is at 0.2.
        const Vector2 corners[] = {pose.At(x - 0.07f, 0.17f), pose.At(x + 0.07f, 0.17f), pose.At(x + lean, 0.34f)};
        c.Polygon(corners, 3, k.dark);
    };
    if (pose.Side()) {
        ear(0.04f, 0.05f);
    } else {
        for (const float sx : {-1.0f, 1.0f}) ear(sx * 0.15f, sx * 0.05f);
    }
    const float rx = pose.Side() ? 0.3f : 0.29f;
    Ellipse(c, pose.At(0, -0.05f), rx, 0.28f, k.dark);
    Ellipse(c, pose.At(0, -0.05f), rx - 0.035f, 0.245f, k.light);
    const Color snout = Lighter(k.light, 0.45f);
    if (pose.Front()) {
        Ellipse(c, pose.At(0, -0.02f), 0.12f, 0.08f, k.dark);
        Ellipse(c, pose.At(0, -0.02f), 0.1f, 0.06f, snout);
        for (const float sx : {-1.0f, 1.0f}) {
            Ellipse(c, pose.At(sx * 0.04f, -0.02f), 0.018f, 0.03f, k.dark);
            c.Disc(pose.At(sx * 0.1f, 0.1f), 0.03f, k.Fixed(Ink));
        }
    } else if (pose.Back()) {
        // The tail has to follow the body here, or the body would cover it.
        CurlyTail(c, k, pose.At(0, -0.14f));
    } else {
        Ellipse(c, pose.At(0.28f, -0.04f), 0.06f, 0.085f, k.dark);
        Ellipse(c, pose.At(0.285f, -0.04f), 0.045f, 0.07f, snout);
        Ellipse(c, pose.At(0.3f, -0.04f), 0.014f, 0.025f, k.dark);
        c.Disc(pose.At(0.16f, 0.07f), 0.028f, k.Fixed(Ink));
        CurlyTail(c, k, pose.At(-0.31f, -0.02f));
    }
    ReachingHands(c, k, pose, k.dark, 0.06f);
}

}  // namespace engine::sdl
