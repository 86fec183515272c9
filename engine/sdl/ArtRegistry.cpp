#include "engine/sdl/ArtRegistry.h"

#include <algorithm>
#include <cmath>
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
        AddReceptacleArt(built);
        return built;
    }();
    return table;
}

}  // namespace

int ArtEntry::FrameAt(float seconds) const {
    if (loopSeconds <= 0) return 0;
    const float through = seconds / loopSeconds;
    const int frame = static_cast<int>((through - std::floor(through)) * static_cast<float>(loopFrames));
    return frame < loopFrames ? frame : loopFrames - 1;
}

void ArtRegistry::Register(std::string name, ArtEntry entry) {
    Table().insert_or_assign(std::move(name), entry);
}

const ArtEntry* ArtRegistry::Find(std::string_view name) {
    // The dots of trails and sparks ask for the same name thousands of times a frame: comparing
    // it with the last name found costs less than hashing it. Entries stay where they are when
    // others are added or replaced.
    static std::string lastName;
    static const ArtEntry* last = nullptr;
    if (last && name == lastName) return last;
    const ArtTable& table = Table();
    const auto at = table.find(name);
    if (at == table.end()) return nullptr;
    lastName.assign(name);
    last = &at->second;
    return last;
}

void ArtRegistry::DrawUnknown(ArtCanvas& canvas, const ArtStyle& style) {
    static std::set<std::string, std::less<>> reported;
    if (!reported.contains(style.name)) {
        reported.emplace(style.name);
        Log::Info("No art named \"" + std::string(style.name) + "\"; drawing a labelled square");
    }
    canvas.Rect({-0.5f, -0.5f}, {0.5f, 0.5f}, WithAlpha(style.tint, style.tint.a * 0.55f));
    const float line = 0.06f;
    const Color edge = style.tint;
    canvas.Segment({-0.5f, -0.5f + line / 2}, {0.5f, -0.5f + line / 2}, line, edge);
    canvas.Segment({-0.5f, 0.5f - line / 2}, {0.5f, 0.5f - line / 2}, line, edge);
    canvas.Segment({-0.5f + line / 2, -0.5f}, {-0.5f + line / 2, 0.5f}, line, edge);
    canvas.Segment({0.5f - line / 2, -0.5f}, {0.5f - line / 2, 0.5f}, line, edge);
    // Only where the label can be read, and never larger than a caption.
    const float scale = canvas.mapping().Scale();
    if (scale >= 40) canvas.Label(style.name, {0, 0}, std::min(0.22f, 16 / scale), Color::white());
}

}  // namespace engine::sdl
