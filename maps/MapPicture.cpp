#include "maps/MapPicture.h"

#include <algorithm>
#include <cstdlib>

namespace {

using engine::Color32;
using engine::StoredPicture;

// The frame sits in the middle of the picture's width.
constexpr int LeftMargin = (MapPicture::Width - MapPicture::Cells.x * MapPicture::CellPixels) / 2;

Coord CornerPixel(Coord cell) {
    return {LeftMargin + (cell.x - MapPicture::FirstCell.x) * MapPicture::CellPixels,
            (cell.y - MapPicture::FirstCell.y) * MapPicture::CellPixels};
}

void Paint(StoredPicture& picture, int x, int y, Color32 colour) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
    picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                   static_cast<std::size_t>(x)] = colour;
}

// The pixels of a cell from inset to its far edge minus inset, where keep(dx, dy) holds for
// their offsets from the cell's middle (in doubled pixels, so the middle falls between pixels).
template <class Keep>
void PaintCell(StoredPicture& picture, Coord cell, int inset, Color32 colour, Keep keep) {
    const Coord corner = CornerPixel(cell);
    for (int y = inset; y < MapPicture::CellPixels - inset; ++y)
        for (int x = inset; x < MapPicture::CellPixels - inset; ++x)
            if (keep(2 * x + 1 - MapPicture::CellPixels, 2 * y + 1 - MapPicture::CellPixels))
                Paint(picture, corner.x + x, corner.y + y, colour);
}

void FillCell(StoredPicture& picture, Coord cell, int inset, Color32 colour) {
    PaintCell(picture, cell, inset, colour, [](int, int) { return true; });
}

// Only the cells within the frame, however large the volume.
void DrawVolume(StoredPicture& picture, const CoordRect& volume) {
    const Coord last = MapPicture::FirstCell + MapPicture::Cells - Coord(1, 1);
    for (int y = std::max(volume.YMin(), MapPicture::FirstCell.y); y <= std::min(volume.YMax(), last.y); ++y)
        for (int x = std::max(volume.XMin(), MapPicture::FirstCell.x); x <= std::min(volume.XMax(), last.x);
             ++x) {
            FillCell(picture, {x, y}, 0, MapPicture::Background);
            FillCell(picture, {x, y}, 1, MapPicture::Floor);  // the background between cells is the grid
        }
}

// A bar from the middle of the cell to each side the pipe joins.
void DrawPipe(StoredPicture& picture, const MapPipeSegmentData& pipe) {
    const bool up = pipe.Dcon.find('U') == std::string::npos, down = pipe.Dcon.find('D') == std::string::npos,
               left = pipe.Dcon.find('L') == std::string::npos,
               right = pipe.Dcon.find('R') == std::string::npos;
    constexpr int HalfWidth = 2;  // doubled pixels: a bar two pixels wide
    PaintCell(picture, pipe.Pos, 0, MapPicture::TeamColour(pipe.T), [&](int dx, int dy) {
        const bool inColumn =
            std::abs(dx) < HalfWidth && ((dy > 0 && up) || (dy < 0 && down) || std::abs(dy) < HalfWidth);
        const bool inRow =
            std::abs(dy) < HalfWidth && ((dx > 0 && right) || (dx < 0 && left) || std::abs(dx) < HalfWidth);
        return inColumn || inRow;
    });
}

Color32 FuelNodeColour(DamageType power) {
    switch (power) {
        case DamageType::OneNormal:
            return MapPicture::FuelNode;
        case DamageType::TwoSuper:
            return MapPicture::SuperFuelNode;
        default:
            return MapPicture::MegaFuelNode;
    }
}

Color32 BlockColour(Things kind) {
    switch (kind) {
        case Things::Wall:
        case Things::BorderWall:
            return MapPicture::Wall;
        case Things::WeakWall:
            return MapPicture::WeakWall;
        case Things::SuperWall:
        case Things::UltraWall:
            return MapPicture::SuperWall;
        default:
            return MapPicture::OtherBlock;
    }
}

}  // namespace

Color32 MapPicture::TeamColour(int team) {
    switch (team) {
        case 1:
            return {40, 150, 255};
        case 2:
            return {255, 110, 40};
        default:
            return {140, 140, 150};
    }
}

Coord MapPicture::CentrePixel(Coord cell) {
    const Coord corner = CornerPixel(cell);
    return {corner.x + CellPixels / 2, corner.y + CellPixels / 2};
}

StoredPicture MapPicture::Draw(const MapData& map) {
    StoredPicture picture;
    picture.width = Width;
    picture.height = Height;
    picture.pixels.assign(static_cast<std::size_t>(Width) * Height, Background);
    for (const MapVolumeData& volume : map.Volumes) DrawVolume(picture, volume.Vol);
    for (const MapPipeSegmentData& pipe : map.Pipes) DrawPipe(picture, pipe);
    for (const MapBase& base : map.SpawnPoints) FillCell(picture, base.Wall, 0, TeamColour(base.T));
    constexpr int NodeRadius = 7;  // doubled pixels: a rounded square six pixels wide
    for (const MapFuelNode& node : map.FuelNodes)
        PaintCell(picture, node.GetPosition(), 0, FuelNodeColour(node.P),
                  [](int dx, int dy) { return dx * dx + dy * dy <= NodeRadius * NodeRadius; });
    for (const MapBlock& block : map.MapBlocks)
        FillCell(picture, block.GetPosition(), 1, BlockColour(block.T));
    return picture;
}
