/*
 * Turns a search cost into coloured text and passes marks on to a scene's grid. The static Mark
 * helpers do nothing until a grid has put itself into Instance in Awake.
 */
#include "ai/DebugViews.h"

#include <cstdio>

#include "engine/Mathf.h"

namespace {

// Red at 0 through yellow to green at 1.
engine::Color RedToGreen(float t) {
    // Values outside 0 to 1 take the end colours. 0.25 gives the blend halfway from red to yellow.
    t = engine::Mathf::Clamp01(t);
    return t < 0.5f ? engine::Color::Lerp(engine::Color::red(), engine::Color::yellow(), t * 2)
                    : engine::Color::Lerp(engine::Color::yellow(), engine::Color::green(), (t - 0.5f) * 2);
}

}  // namespace

void PathVisualiser::SetValue(float value) {
    engine::TextMesh* text = TMesh.get();
    if (!text) return;
    char formatted[32];
    std::snprintf(formatted, sizeof formatted, "%.1f", value);
    std::string shown = formatted;
    // At most one decimal, and none when it is 0.
    if (shown.size() > 2 && shown.compare(shown.size() - 2, 2, ".0") == 0) shown.resize(shown.size() - 2);
    text->text = shown;
    // The midpoint of the range shows pure yellow: for 10.5, (10.5 - 1) / 19 = 0.5.
    text->color = RedToGreen(engine::Mathf::InverseLerp(1, 20, value));
    text->sortingLayerName = "ultraontop";
}

void PathVisualiser::Blank() {
    if (engine::TextMesh* text = TMesh.get()) text->text.clear();
}

void PathVisualiserGrid::Mark(Coord pos, float value) {
    if (PathVisualiserGrid* grid = Instance.get()) grid->SetOne(pos, value);
}

void ConnectionVisualiserGrid::Mark(Coord pos, engine::Color col) {
    if (ConnectionVisualiserGrid* grid = Instance.get()) grid->SetOne(pos, col);
}
