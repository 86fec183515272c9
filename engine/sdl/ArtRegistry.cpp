#include "engine/sdl/ArtRegistry.h"

#include <set>

#include "engine/Log.h"
#include "engine/sdl/ArtCanvas.h"
#include "engine/sdl/ArtThemes.h"

namespace engine::sdl {

namespace {

ArtTable& Table() {
    static ArtTable table = [] {
        ArtTable built;
        AddShapeArt(built);
        AddArenaArt(built);
        AddEnergyArt(built);
        AddZaptorArt(built);
        AddEffectArt(built);
        AddFigureArt(built);
        return built;
    }();
    return table;
}

}  // namespace

void ArtRegistry::Register(std::string name, ArtFunction draw) {
    Table()[std::move(name)] = draw;
}

ArtFunction ArtRegistry::Find(std::string_view name) {
    const ArtTable& table = Table();
    const auto at = table.find(name);
    return at == table.end() ? nullptr : at->second;
}

void ArtRegistry::Draw(ArtCanvas& canvas, const ArtStyle& style) {
    if (ArtFunction draw = Find(style.name)) {
        draw(canvas, style);
        return;
    }
    static std::set<std::string, std::less<>> reported;
    if (!reported.contains(style.name)) {
        reported.emplace(style.name);
        Log::Info("No art named \"" + std::string(style.name) + "\"; drawing a labelled square");
    }
    DrawUnknown(canvas, style);
}

void ArtRegistry::DrawUnknown(ArtCanvas& canvas, const ArtStyle& style) {
    canvas.Rect({-0.5f, -0.5f}, {0.5f, 0.5f}, WithAlpha(style.tint, style.tint.a * 0.55f));
    const float line = 0.06f;
    const Color edge = style.tint;
    canvas.Segment({-0.5f, -0.5f + line / 2}, {0.5f, -0.5f + line / 2}, line, edge);
    canvas.Segment({-0.5f, 0.5f - line / 2}, {0.5f, 0.5f - line / 2}, line, edge);
    canvas.Segment({-0.5f + line / 2, -0.5f}, {-0.5f + line / 2, 0.5f}, line, edge);
    canvas.Segment({0.5f - line / 2, -0.5f}, {0.5f - line / 2, 0.5f}, line, edge);
    // Only where the label can be read.
    if (canvas.mapping().Scale() >= 40) canvas.Label(style.name, {0, 0}, 0.22f, Color::white());
}

}  // namespace engine::sdl
