// The characters: the six bodies, each in its poses ("ZaptorVexa/side_idle", ..., the bare name
// shows it from the front, idle), and the banner a character stands on in the screens outside
// the arena.

#include <cmath>
#include <string>

#include "engine/sdl/ArtCanvas.h"
#include "engine/sdl/ArtCharacterParts.h"
#include "engine/sdl/ArtThemes.h"

namespace engine::sdl {

namespace {

// A body's idle bob and its grip's pulse share one loop.
constexpr float kLoopSeconds = 1.5f;
constexpr int kLoopFrames = 12;
constexpr float kBobHeight = 0.015f;

using BodyArt = void (*)(ArtCanvas&, const FigureColours&, const Pose&);

template <BodyArt Body, View view, bool holding>
void Posed(ArtCanvas& c, const ArtStyle& s) {
    const float bob = kBobHeight * std::sin(2 * Mathf::PI * s.phase);
    Body(c, ColoursOf(s), Pose{view, holding, s.phase, bob});
}

// The pose names are the figure's animations: view then holding ("back_fire").
template <BodyArt Body>
void AddBody(ArtTable& table, const std::string& name) {
    const auto add = [&](const char* pose, ArtFunction draw) {
        table.insert_or_assign(pose[0] ? name + "/" + pose : name, ArtEntry{draw, kLoopSeconds, kLoopFrames});
    };
    add("", Posed<Body, View::Front, false>);
    add("front_idle", Posed<Body, View::Front, false>);
    add("front_fire", Posed<Body, View::Front, true>);
    add("back_idle", Posed<Body, View::Back, false>);
    add("back_fire", Posed<Body, View::Back, true>);
    add("side_idle", Posed<Body, View::Side, false>);
    add("side_fire", Posed<Body, View::Side, true>);
}

// A hanging banner in the tint: translucent so the arena shows through, a bright rod along its
// top and a swallow-tail cut at the bottom.
void Banner(ArtCanvas& c, const ArtStyle& s) {
    const Color cloth = WithAlpha(s.tint, 0.62f * s.tint.a);
    const Color trim = WithAlpha(Lighter(s.tint, 0.45f), s.tint.a);
    c.Rect({-0.42f, -0.36f}, {0.42f, 0.47f}, cloth);
    const Vector2 leftTail[] = {{-0.42f, -0.36f}, {0, -0.36f}, {-0.42f, -0.5f}};
    const Vector2 rightTail[] = {{0, -0.36f}, {0.42f, -0.36f}, {0.42f, -0.5f}};
    c.Polygon(leftTail, 3, cloth);
    c.Polygon(rightTail, 3, cloth);
    c.Segment({-0.42f, 0.47f}, {-0.42f, -0.5f}, 0.012f, trim);
    c.Segment({0.42f, 0.47f}, {0.42f, -0.5f}, 0.012f, trim);
    c.Segment({-0.48f, 0.48f}, {0.48f, 0.48f}, 0.03f, trim);
}

}  // namespace

void AddFigureArt(ArtTable& table) {
    AddBody<DrawZaptorVexa>(table, "ZaptorVexa");
    AddBody<DrawRoboTron>(table, "RoboTron");
    AddBody<DrawNinjama>(table, "Ninjama");
    AddBody<DrawKingDog>(table, "KingDog");
    AddBody<DrawSally>(table, "Sally");
    AddBody<DrawPig>(table, "Pig");
    table.insert({"Banner", Banner});
}

}  // namespace engine::sdl
