/*
 * Builds a dimming mask out of rectangles. OnCanvas turns a world area into a canvas window; Fit
 * widens the windows by their soft band, joins those that overlap and lays a soft-edged piece over
 * each, then asks Around for the plain dark boxes that fill the rest. Around slices the canvas
 * into columns at the boxes' left and right edges and collects the gaps in each column.
 */
#include "tutorial/ScreenMask.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "tutorial/TutorialUI.h"

namespace ScreenMask {

namespace {

// The comparisons are strict, so boxes that merely share an edge do not overlap and are not
// merged.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

std::optional<engine::Rect> Clipped(const engine::Rect& a, const engine::Rect& to) {
    const float x = std::max(a.x, to.x), y = std::max(a.y, to.y);
    const float right = std::min(a.xMax(), to.xMax()), top = std::min(a.yMax(), to.yMax());
    // A box wholly outside, or only touching the edge, has no area left and gives nothing.
    if (right <= x || top <= y) return std::nullopt;
    return engine::Rect(x, y, right - x, top - y);
}

// Until no two overlap, two that do become the box round both.
void MergeOverlapping(std::vector<engine::Rect>& boxes) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            if (!Overlap(boxes[i], boxes[j])) continue;
            boxes[i] = Union(boxes[i], boxes[j]);
            boxes.erase(boxes.begin() + std::ptrdiff_t(j));
            j = i;  // the grown box may now meet earlier ones
        }
    }
}

// A window with the band its edge clears over: a third of its shorter side beyond it all round,
// which is the fifth of the piece's shorter side that the art clears over. On whole pixels, so
// that the pieces meet without seams.
engine::Rect WithBand(const engine::Rect& window) {
    // A window of 90 by 60 at (100, 100) has a band of 20 and becomes 130 by 100 at (80, 80); a
    // fifth of 100 is the same 20. The edges are rounded and the size taken from them, since
    // rounding the size by itself could move the far edge off a whole pixel.
    const float band = std::min(window.width, window.height) / 3;
    const float x = std::round(window.x - band), y = std::round(window.y - band);
    return {x, y, std::round(window.xMax() + band) - x, std::round(window.yMax() + band) - y};
}

engine::Image* Piece(engine::GameObject& mask, const engine::Rect& box, const char* sprite) {
    const engine::Vector2 centre = box.center();
    engine::Image* image = TutorialUI::Box(sprite, mask, centre.x, centre.y, {box.width, box.height}, Colour);
    image->sprite = sprite;
    return image;
}

}  // namespace

// On a canvas of 100 by 100 with one box from (40, 30) to (60, 50), the edges 0, 40, 60 and 100
// make three columns. The outer two are covered in full height, the middle one from 0 to 30 and
// from 50 to 100. With no boxes at all, one box covers the whole canvas.
std::vector<engine::Rect> Around(std::vector<engine::Rect> boxes, const engine::Rect& canvas) {
    MergeOverlapping(boxes);
    std::vector<engine::Rect> inside;
    for (const engine::Rect& box : boxes)
        if (auto clipped = Clipped(box, canvas)) inside.push_back(*clipped);
    // Columns between every left and right edge; in each, the gaps between the boxes that span it.
    std::vector<float> xs{canvas.x, canvas.xMax()};
    for (const engine::Rect& box : inside) xs.insert(xs.end(), {box.x, box.xMax()});
    std::sort(xs.begin(), xs.end());
    // Boxes that share an edge, or reach the canvas's side, put the same x in twice; left in, it
    // would make a column of no width.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::vector<engine::Rect> cover;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        const float left = xs[i], right = xs[i + 1];
        std::vector<const engine::Rect*> spanning;
        // Every box edge is a cut, so a box either spans a column fully or is not in it at all.
        for (const engine::Rect& box : inside)
            if (box.x <= left && box.xMax() >= right) spanning.push_back(&box);
        std::sort(spanning.begin(), spanning.end(), [](auto* a, auto* b) { return a->y < b->y; });
        // The sweep goes upwards, with bottom as the height dealt with so far; this is why the
        // boxes are sorted by y first.
        float bottom = canvas.y;
        for (const engine::Rect* box : spanning) {
            if (box->y > bottom) cover.emplace_back(left, bottom, right - left, box->y - bottom);
            bottom = std::max(bottom, box->yMax());
        }
        if (canvas.yMax() > bottom) cover.emplace_back(left, bottom, right - left, canvas.yMax() - bottom);
    }
    return cover;
}

std::optional<engine::Rect> OnCanvas(const engine::Rect& worldArea) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    // The margin is added in world units before the projection, so it scales on screen with the
    // camera's view.
    const engine::Vector3 a = camera->WorldToScreenPoint({worldArea.x - WindowMargin, worldArea.y - WindowMargin, 0});
    const engine::Vector3 b =
        camera->WorldToScreenPoint({worldArea.xMax() + WindowMargin, worldArea.yMax() + WindowMargin, 0});
    // The two projected corners are put in order again, so the size is not negative whichever way
    // round they come out.
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return engine::Rect(x, y, std::max(a.x, b.x) - x, std::max(a.y, b.y) - y);
}

// Merging comes after the bands are added because the bands of two separate windows can overlap;
// such windows then share one soft piece. Call this once on an empty mask, as it adds pieces and
// removes none.
void Fit(engine::GameObject& mask, const std::vector<engine::Rect>& windows) {
    std::vector<engine::Rect> pieces;
    for (const engine::Rect& window : windows) pieces.push_back(WithBand(window));
    MergeOverlapping(pieces);
    for (const engine::Rect& piece : pieces) Piece(mask, piece, "MaskWindow");
    const engine::Rect canvas(0, 0, float(engine::Screen::width()), float(engine::Screen::height()));
    // The dark boxes go round the widened pieces, not the bare windows, or they would darken the
    // soft edges a second time.
    for (const engine::Rect& box : Around(pieces, canvas)) Piece(mask, box, "MaskDark");
}

}  // namespace ScreenMask
