#pragma once
// Keeps what lies on the floor layers ("BG" and "Default": an arena's floor, border, pipes,
// connection lines and blocks, and who walks among them) under one camera as a picture, drawn
// again only where something on them changed. What flies over them ("ontop" and above: energy
// balls and their trails, beams, sparks, lights, labels) is drawn over the picture every frame.
// Since everything on the floor layers comes before everything above them in the drawing order,
// copying the picture and drawing the rest over it gives the pixels of drawing everything in order.
//
// What changed is found from what the renderers show, never from what they are: each frame every
// floor item's look is hashed (LookOf: the art, colours and pixel placement its drawing reads).
// Where an item's look changed, where one appeared and where one went, the tiles it covered
// before and covers now are drawn again from the background up, every floor item on them in
// order. Trails and particles on the floor layers count as changed every frame.
//
// The target keeps its pixels between frames, so only where something was drawn over the picture
// since it was last laid down (what flies over the floor, the UI, other cameras: the painter
// keeps count, Painter::written) is the picture copied back.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/Mathf.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/RenderList.h"
#include "engine/sdl/TileMarks.h"

namespace engine::sdl {

struct CameraView;
struct DrawContext;

class FloorPicture {
public:
    explicit FloorPicture(Painter& painter) : painter_(painter) {}
    ~FloorPicture();
    FloorPicture(const FloorPicture&) = delete;
    FloorPicture& operator=(const FloorPicture&) = delete;

    // Fills the view's part of the target with the background and draws the items over it, as
    // drawing them in order would. The view's part must be whole pixels, the background opaque.
    void Draw(DrawContext& context, const std::vector<DrawItem>& items, const CameraView& view,
              const Color& background);

    // How often the whole picture was drawn, and the pixels of it drawn again and copied back in
    // the last frame (tests, benchmarks).
    long wholeDrawings() const { return wholeDrawings_; }
    long pixelsDrawnAgain() const { return pixelsDrawnAgain_; }
    long pixelsRestored() const { return pixelsRestored_; }

private:
    // A floor item as last drawn: its sorting key, its look and the box its drawing touched.
    struct Seen {
        int layer;
        int order;
        std::uint64_t sequence;
        std::uint64_t look;
        PixelBox box;
    };

    // Hashes the floor items' looks and marks the tiles of those that changed, came or went.
    void See(DrawContext& context, const std::vector<DrawItem>& items, std::size_t floorItems,
             const CameraView& view);
    void DrawWhole(DrawContext& context, const std::vector<DrawItem>& items, std::size_t floorItems,
                   const CameraView& view);
    void DrawMarked(DrawContext& context, const std::vector<DrawItem>& items, std::size_t floorItems,
                    const CameraView& view);
    bool EnsurePicture();

    Painter& painter_;
    SDL_Surface* picture_ = nullptr;  // the target's size and format
    bool whole_ = true;               // the picture holds nothing yet
    // What the picture was drawn for.
    SDL_Rect area_{};
    Color background_;
    std::vector<Seen> seen_, last_;  // floor items in drawing order
    // Where the floor changed, one period a frame.
    TileMarks changed_;
    // The painter's write period that began once the target held the picture.
    std::uint64_t syncedAt_ = 0;
    std::vector<SDL_Rect> parts_;
    long wholeDrawings_ = 0;
    long pixelsDrawnAgain_ = 0;
    long pixelsRestored_ = 0;
};

}  // namespace engine::sdl
