#pragma once
// Keeps art as pictures: the first time a piece of art is drawn at a given size, turn (quarter
// turns and mirrors only), colour and loop frame, it is drawn once into a picture by SDL's software
// renderer, and from then on the picture is copied. Copying is far cheaper than drawing shapes,
// above all for the software renderer; small ones are stamped straight onto the target's pixels
// when the painter can, cheaper still. Pictures not used for a few seconds are let go.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/Mathf.h"
#include "engine/sdl/Affine2.h"
#include "engine/sdl/ArtRegistry.h"

namespace engine::sdl {

class ArtCanvas;
class Painter;
class StampPicture;

class ArtBaker {
public:
    // Pictures are made for the target renderer.
    explicit ArtBaker(SDL_Renderer* target);
    ~ArtBaker();
    ArtBaker(const ArtBaker&) = delete;
    ArtBaker& operator=(const ArtBaker&) = delete;

    // Copies the art's picture onto the painter's target, tinted by modulate. False, drawing
    // nothing, when the mapping turns by other than quarter turns, skews, or is too large to keep.
    bool Draw(Painter& painter, const ArtEntry& entry, const ArtStyle& style, int frame,
              const Affine2& mapping, const Color& modulate);

    // Once per frame: lets go of pictures unused for a while.
    void EndFrame();
    int pictureCount() const { return static_cast<int>(pictures_.size()); }

private:
    struct Key {
        ArtFunction draw;
        std::uint32_t tint, accent;
        std::int32_t amount, frame;
        std::int32_t tilesX, tilesY;  // in quarters
        // The mapping's axes in whole pixels: where local x and local y point on the target.
        std::int32_t xx, xy, yx, yy;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Picture {
        SDL_Texture* texture;
        // Small pictures keep their pixels too, to be stamped rather than copied (Painter::Stamp).
        std::unique_ptr<StampPicture> stamp;
        int width, height;
        // Every pixel inside the margin is opaque: that part is copied without blending.
        bool opaqueInside;
        std::uint64_t lastUsed;
    };

    // The key's picture, baked if need be; null when SDL cannot make it.
    Picture* Find(const ArtEntry& entry, const ArtStyle& style, const Key& key, int frame, int width, int height);
    // Null when SDL cannot make it.
    SDL_Texture* Bake(const ArtEntry& entry, const ArtStyle& style, const Key& key, int width, int height,
                      bool& opaqueInside, std::unique_ptr<StampPicture>& stamp);
    bool EnsureScratch(int width, int height);

    SDL_Renderer* target_;
    SDL_Surface* scratch_ = nullptr;
    SDL_Renderer* scratchRenderer_ = nullptr;
    std::unique_ptr<Painter> scratchPainter_;
    std::unique_ptr<ArtCanvas> scratchCanvas_;
    std::unordered_map<Key, Picture, KeyHash> pictures_;
    // The picture drawn last, and its key (let go with the pictures it may be among).
    Picture* last_ = nullptr;
    Key lastKey_{};
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
