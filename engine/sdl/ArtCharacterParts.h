#pragma once
// What the six character bodies share. A body is drawn in one of three views, seen from the
// arena's high camera: from the front (facing down the screen), from the back (facing up) or
// from the side (facing right; a figure facing left is the side view flipped). Each view comes
// idle, hands at the sides, or holding: the hands reach toward the cell the character faces,
// where the carried block floats, with a pulsing grip glow. The whole figure bobs gently in a
// loop, and fits the unit square its cell is drawn in.

#include "engine/Mathf.h"
#include "engine/sdl/ArtCanvas.h"
#include "engine/sdl/ArtRegistry.h"

namespace engine::sdl {

enum class View { Front, Back, Side };

struct Pose {
    View view = View::Front;
    bool holding = false;
    float phase = 0;  // 0..1 through the loop
    float bob = 0;    // how far the body rises at this point of the loop

    bool Front() const { return view == View::Front; }
    bool Back() const { return view == View::Back; }
    bool Side() const { return view == View::Side; }
    // A point of the body, raised by the bob (the feet and the shadow stay on the floor).
    Vector2 At(float x, float y) const { return {x, y + bob}; }
};

// The figure's colours: light is the palette's highlight (the renderer's tint, darkened as the
// player burns), dark the palette's base; fixed colours take the figure's alpha.
struct FigureColours {
    Color light, dark;
    float alpha = 1;

    Color Fixed(const Color& colour) const { return WithAlpha(colour, colour.a * alpha); }
};

FigureColours ColoursOf(const ArtStyle& style);

// Fixed colours of the bodies.
namespace palette {
inline constexpr Color Glass{0.08f, 0.1f, 0.14f, 1};
inline constexpr Color Visor{0.5f, 0.95f, 1, 1};
inline constexpr Color Ink{0.06f, 0.05f, 0.07f, 1};
inline constexpr Color Eye{0.97f, 0.97f, 0.95f, 1};
inline constexpr Color Skin{0.98f, 0.8f, 0.66f, 1};
inline constexpr Color Blush{0.98f, 0.55f, 0.55f, 0.8f};
inline constexpr Color Gold{1, 0.8f, 0.25f, 1};
inline constexpr Color Steel{0.62f, 0.66f, 0.72f, 1};
}  // namespace palette

// A filled ellipse (a convex polygon).
void Ellipse(ArtCanvas& c, Vector2 centre, float rx, float ry, const Color& colour);
// The soft shadow on the floor under every figure.
void Shadow(ArtCanvas& c, const FigureColours& k);
// Two feet under the body: side by side from the front and back, one behind the other from the
// side.
void Feet(ArtCanvas& c, const Pose& pose, const Color& colour, float radius);
// The hands for the pose, and while holding the grip glow beyond them. Hands resting at the
// sides go under the body (draw them first); reaching hands go over it (draw them last).
void RestingHands(ArtCanvas& c, const Pose& pose, const Color& colour, float radius);
void ReachingHands(ArtCanvas& c, const FigureColours& k, const Pose& pose, const Color& colour, float radius);

// The six bodies.
void DrawZaptorVexa(ArtCanvas& c, const FigureColours& k, const Pose& pose);
void DrawRoboTron(ArtCanvas& c, const FigureColours& k, const Pose& pose);
void DrawNinjama(ArtCanvas& c, const FigureColours& k, const Pose& pose);
void DrawKingDog(ArtCanvas& c, const FigureColours& k, const Pose& pose);
void DrawSally(ArtCanvas& c, const FigureColours& k, const Pose& pose);
void DrawPig(ArtCanvas& c, const FigureColours& k, const Pose& pose);

}  // namespace engine::sdl
