#pragma once
// Marks on the 16 x 16 pixel tiles of a target, each tile remembering the last period it was
// marked in: the floor picture marks where the floor changed in a frame, the painter where it
// wrote since a picture was last brought up to date. The marked tiles come back as a few
// rectangles, to be drawn or copied again.

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::sdl {

struct PixelBox;

class TileMarks {
public:
    static constexpr int kTilePixels = 16;

    // A target of that size, nothing marked.
    void Resize(int width, int height);
    // Starts a new period (marks from now on carry it) and returns its number.
    std::uint64_t NextPeriod();
    std::uint64_t period() const { return period_; }
    // Marks the tiles the pixels touch with the current period.
    void Mark(const PixelBox& box);
    // Tiles marked in the current period.
    int markedNow() const { return markedNow_; }
    int tileCount() const { return columns_ * rows_; }
    // The tiles marked in that period or later, as rectangles of target pixels within the area:
    // runs along each row, joined with the same run in the rows above.
    void RunsSince(std::uint64_t period, const SDL_Rect& area, std::vector<SDL_Rect>& parts) const;
    // The same, merged into fewer rectangles where one costs less than several: they may take
    // in a few unmarked tiles besides.
    void PartsSince(std::uint64_t period, const SDL_Rect& area, std::vector<SDL_Rect>& parts) const;

private:
    std::vector<std::uint64_t> tiles_;
    int columns_ = 0, rows_ = 0;
    std::uint64_t period_ = 1;
    int markedNow_ = 0;
};

}  // namespace engine::sdl
