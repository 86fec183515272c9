/*
 * Tells which tiles were marked since a given period without wiping marks in between: Mark stamps
 * tiles with the current number, NextPeriod raises it, and the queries compare stamps with the
 * period asked for. RunsSince finds exact runs and PartsSince merges them. Resize comes first, as
 * without tiles every range clamps to nothing; it also restarts the count, so period numbers kept
 * from before it no longer apply.
 */
#include "engine/sdl/TileMarks.h"

#include <algorithm>

#include "engine/sdl/Painter.h"

namespace engine::sdl {

void TileMarks::Resize(int width, int height) {
    // Rounded up, so a partly covered tile counts: a width of 100 gives 115 / 16 = 7 columns.
    columns_ = (std::max(width, 0) + kTilePixels - 1) / kTilePixels;
    rows_ = (std::max(height, 0) + kTilePixels - 1) / kTilePixels;
    // Zero lies below the first period, 1, and so means never marked.
    tiles_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
    period_ = 1;
    markedNow_ = 0;
}

std::uint64_t TileMarks::NextPeriod() {
    markedNow_ = 0;
    return ++period_;
}

void TileMarks::Mark(const PixelBox& box) {
    if (box.empty()) return;
    const int c0 = std::clamp(box.x0 / kTilePixels, 0, columns_),
              r0 = std::clamp(box.y0 / kTilePixels, 0, rows_);
    // The far edge is exclusive: x from 16 to 32 gives columns 1 up to 47 / 16 = 2, tile 1 alone.
    const int c1 = std::clamp((box.x1 + kTilePixels - 1) / kTilePixels, 0, columns_);
    const int r1 = std::clamp((box.y1 + kTilePixels - 1) / kTilePixels, 0, rows_);
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c) {
            std::uint64_t& tile = tiles_[static_cast<std::size_t>(r) * columns_ + c];
            // Counts a tile once per period, however many boxes touch it.
            if (tile != period_) ++markedNow_;
            tile = period_;
        }
}

void TileMarks::RunsSince(std::uint64_t period, const SDL_Rect& area, std::vector<SDL_Rect>& parts) const {
    parts.clear();
    const int c0 = std::clamp(area.x / kTilePixels, 0, columns_),
              r0 = std::clamp(area.y / kTilePixels, 0, rows_);
    const int c1 = std::clamp((area.x + area.w + kTilePixels - 1) / kTilePixels, 0, columns_);
    const int r1 = std::clamp((area.y + area.h + kTilePixels - 1) / kTilePixels, 0, rows_);
    for (int r = r0; r < r1; ++r) {
        const std::size_t row = static_cast<std::size_t>(r) * columns_;
        for (int c = c0; c < c1;) {
            if (tiles_[row + c] < period) {
                ++c;
                continue;
            }
            const int from = c;
            while (c < c1 && tiles_[row + c] >= period) ++c;
            const SDL_Rect run{from * kTilePixels, r * kTilePixels, (c - from) * kTilePixels, kTilePixels};
            // Only a rectangle with the same left edge and width that ends where this row begins
            // can grow down.
            auto above = std::find_if(parts.begin(), parts.end(), [&](const SDL_Rect& p) {
                return p.x == run.x && p.w == run.w && p.y + p.h == run.y;
            });
            if (above != parts.end())
                above->h += kTilePixels;
            else
                parts.push_back(run);
        }
    }
    // Whole tiles may stick out of the area or the target's edge asked for, so they are cut to the
    // area.
    for (SDL_Rect& part : parts) SDL_IntersectRect(&part, &area, &part);
    std::erase_if(parts, [](const SDL_Rect& part) { return part.w <= 0 || part.h <= 0; });
}

void TileMarks::PartsSince(std::uint64_t period, const SDL_Rect& area, std::vector<SDL_Rect>& parts) const {
    RunsSince(period, area, parts);
    // What is done for each part (drawing every item on it, or a copy) costs less for a few larger
    // parts than for many small ones; doing a little more than the marked tiles gives the same pixels.
    const auto size = [](const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; };
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size();) {
            SDL_Rect both;
            SDL_UnionRect(&parts[i], &parts[j], &both);
            // Merges when the union is at most 1.25 times the two areas together. 48 x 16 above 64
            // x 16 gives 2048 against 1792 and merges; two tiles touching at a corner give 1024
            // against 512 and stay apart.
            if (4 * size(both) > 5 * (size(parts[i]) + size(parts[j]))) {
                ++j;
                continue;
            }
            parts[i] = both;
            parts[j] = parts.back();
            parts.pop_back();
            j = i + 1;  // the larger part may now take in ones passed over
        }
}

}  // namespace engine::sdl
