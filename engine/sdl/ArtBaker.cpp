#include "engine/sdl/ArtBaker.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/sdl/ArtCanvas.h"
#include "engine/sdl/Painter.h"

namespace engine::sdl {

namespace {

// Room around the art for its one-pixel soft edge.
constexpr int kMargin = 1;
// Larger art is drawn directly: its picture would cost more memory than it saves time.
constexpr int kLargest = 2048;
// Pictures of up to this many pixels keep their pixels, to be blended by the painter (Painter::Stamp):
// dots, glows, beams and the arena's border alike.
constexpr int kLargestStamp = 1024 * 1024;
constexpr std::uint64_t kKeepFrames = 300;
constexpr std::uint64_t kSweepEvery = 60;

std::uint32_t Packed(const Color& colour) {
    if (colour == Color::white()) return 0xffffffffu;  // most art, every dot: spared the rounding
    const Color32 c(colour);
    return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
           static_cast<std::uint32_t>(c.b) << 8 | c.a;
}

Color Unpacked(std::uint32_t packed) {
    return Color32(static_cast<std::uint8_t>(packed >> 24), static_cast<std::uint8_t>(packed >> 16),
                   static_cast<std::uint8_t>(packed >> 8), static_cast<std::uint8_t>(packed))
        .ToColor();
}

// std::lround's rounding (halves away from zero) without its call: every draw makes a key.
// Values this far (or undefined) make no picture anyway.
int Whole(float f) {
    if (!(std::fabs(f) < 1e6f)) return f > 0 ? 1000000 : -1000000;
    const int whole = static_cast<int>(f);
    const float rest = f - static_cast<float>(whole);  // exact
    return whole + (rest >= 0.5f) - (rest <= -0.5f);
}

// The shapes are drawn over transparent black, which leaves each pixel's colour multiplied by
// its alpha; the picture is copied with ordinary blending, so that is undone.
void Unpremultiply(const SDL_Surface* from, int width, int height, SDL_Surface* to) {
    for (int y = 0; y < height; ++y) {
        const auto* in = static_cast<const Uint8*>(from->pixels) + y * from->pitch;
        auto* out = static_cast<Uint8*>(to->pixels) + y * to->pitch;
        for (int x = 0; x < width; ++x, in += 4, out += 4) {
            const int a = in[3];
            for (int k = 0; k < 3; ++k) out[k] = a ? static_cast<Uint8>(std::min(255, in[k] * 255 / a)) : 0;
            out[3] = static_cast<Uint8>(a);
        }
    }
}

bool OpaqueInside(const SDL_Surface* picture) {
    if (picture->w <= 2 * kMargin || picture->h <= 2 * kMargin) return false;
    for (int y = kMargin; y < picture->h - kMargin; ++y) {
        const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
        for (int x = kMargin; x < picture->w - kMargin; ++x)
            if (row[4 * x + 3] != 255) return false;
    }
    return true;
}

}  // namespace

std::size_t ArtBaker::KeyHash::operator()(const Key& key) const {
    std::size_t h = std::hash<const void*>{}(reinterpret_cast<const void*>(key.draw));
    for (std::uint64_t part :
         {std::uint64_t{key.tint} << 32 | key.accent,
          static_cast<std::uint64_t>(key.amount) << 32 | static_cast<std::uint32_t>(key.frame),
          static_cast<std::uint64_t>(static_cast<std::uint16_t>(key.xx)) << 48 |
              static_cast<std::uint64_t>(static_cast<std::uint16_t>(key.xy)) << 32 |
              static_cast<std::uint64_t>(static_cast<std::uint16_t>(key.yx)) << 16 |
              static_cast<std::uint16_t>(key.yy)})
        h = (h ^ std::hash<std::uint64_t>{}(part)) * 1099511628211ull;
    return h;
}

ArtBaker::ArtBaker(SDL_Renderer* target) : target_(target) {}

ArtBaker::~ArtBaker() {
    for (auto& [key, picture] : pictures_) {
        SDL_DestroyTexture(picture.texture);
    }
    scratchCanvas_.reset();
    scratchPainter_.reset();
    if (scratchRenderer_) SDL_DestroyRenderer(scratchRenderer_);
    if (scratch_) SDL_FreeSurface(scratch_);
}

bool ArtBaker::EnsureScratch(int width, int height) {
    if (scratch_ && scratch_->w >= width && scratch_->h >= height) return true;
    const int w = std::max(width, scratch_ ? scratch_->w : 256),
              h = std::max(height, scratch_ ? scratch_->h : 256);
    scratchCanvas_.reset();
    scratchPainter_.reset();
    if (scratchRenderer_) SDL_DestroyRenderer(scratchRenderer_);
    if (scratch_) SDL_FreeSurface(scratch_);
    scratchRenderer_ = nullptr;
    scratch_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (scratch_) scratchRenderer_ = SDL_CreateSoftwareRenderer(scratch_);
    if (!scratchRenderer_) {
        Log::Error(std::string("Art pictures: no software renderer: ") + SDL_GetError());
        return false;
    }
    scratchPainter_ = std::make_unique<Painter>(scratchRenderer_);
    scratchCanvas_ = std::make_unique<ArtCanvas>(*scratchPainter_, nullptr);
    return true;
}

SDL_Texture* ArtBaker::Bake(const ArtEntry& entry, const ArtStyle& style, const Key& key, int width,
                            int height, bool& opaqueInside, std::unique_ptr<StampPicture>& stamp) {
    if (!EnsureScratch(width, height)) return nullptr;
    const Rect area{0, 0, static_cast<float>(width), static_cast<float>(height)};
    scratchPainter_->SetClip(&area);
    scratchPainter_->Fill(&area, Color::clear());
    scratchCanvas_->SetMapping({{width / 2.0f, height / 2.0f},
                                {static_cast<float>(key.xx), static_cast<float>(key.xy)},
                                {static_cast<float>(key.yx), static_cast<float>(key.yy)}});
    entry.draw(*scratchCanvas_, style);
    scratchPainter_->SetClip(nullptr);
    SDL_RenderFlush(scratchRenderer_);

    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!picture) return nullptr;
    Unpremultiply(scratch_, width, height, picture);
    opaqueInside = OpaqueInside(picture);
    // In the canvas's own format (RenderTarget.cpp), so that each copy takes the blitter's fast
    // path instead of converting every pixel.
    SDL_Surface* native = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(picture);
    if (!native) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(target_, native);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (texture && width * height <= kLargestStamp)
        stamp = std::make_unique<StampPicture>(native);
    else
        SDL_FreeSurface(native);
    return texture;
}

ArtBaker::Picture* ArtBaker::Find(const ArtEntry& entry, const ArtStyle& style, const Key& key, int frame,
                                   int width, int height) {
    auto at = pictures_.find(key);
    if (at != pictures_.end()) return &at->second;
    // Drawn from the key, not from the style that happened to ask first, so that a picture
    // never depends on what was drawn before.
    ArtStyle baked = style;
    baked.tint = Unpacked(key.tint);
    baked.accent = Unpacked(key.accent);
    baked.amount = static_cast<float>(key.amount) / 64;
    baked.tiles = {static_cast<float>(key.tilesX) / 4, static_cast<float>(key.tilesY) / 4};
    baked.phase = entry.PhaseOf(frame);
    bool opaqueInside = false;
    std::unique_ptr<StampPicture> stamp;
    SDL_Texture* texture = Bake(entry, baked, key, width, height, opaqueInside, stamp);
    if (!texture) return nullptr;
    return &pictures_.emplace(key, Picture{texture, std::move(stamp), width, height, opaqueInside, 0}).first->second;
}

bool ArtBaker::Draw(Painter& painter, const ArtEntry& entry, const ArtStyle& style, int frame,
                    const Affine2& mapping, const Color& modulate) {
    const Key key{entry.draw,
                  Packed(style.tint),
                  Packed(style.accent),
                  Whole(Mathf::Clamp01(style.amount) * 64),
                  frame,
                  Whole(style.tiles.x * 4),
                  Whole(style.tiles.y * 4),
                  Whole(mapping.ax.x),
                  Whole(mapping.ax.y),
                  Whole(mapping.ay.x),
                  Whole(mapping.ay.y)};
    // Only upright art, turned by quarter turns or mirrored, keeps its look as a picture.
    const bool upright = (key.xy == 0 && key.yx == 0) || (key.xx == 0 && key.yy == 0);
    const int width = std::abs(key.xx) + std::abs(key.yx) + 2 * kMargin;
    const int height = std::abs(key.xy) + std::abs(key.yy) + 2 * kMargin;
    if (!upright || width > kLargest || height > kLargest) return false;

    // Dots along a trail ask for the same picture many times in a row.
    if (!last_ || lastKey_ != key) {
        last_ = Find(entry, style, key, frame, width, height);
        lastKey_ = key;
    }
    if (!last_) return false;
    Picture& picture = *last_;
    picture.lastUsed = frame_;
    // Whole pixels: a picture copied between pixels would be blurred or shift its edges.
    const float left = std::round(mapping.origin.x - width / 2.0f),
                top = std::round(mapping.origin.y - height / 2.0f);
    if (picture.opaqueInside && modulate.a >= 1) {
        // Tiles: their soft rim would only darken the seams between neighbours.
        const SDL_Rect inside{kMargin, kMargin, width - 2 * kMargin, height - 2 * kMargin};
        const SDL_FRect dest{left + kMargin, top + kMargin, static_cast<float>(inside.w),
                             static_cast<float>(inside.h)};
        painter.CopyOpaque(picture.texture, inside, dest, modulate);
        return true;
    }
    // Small pictures are blended here, several pixels at a time: SDL's blended copies cost more,
    // tinted ones the most.
    if (picture.stamp && painter.CanStamp()) {
        painter.Stamp(*picture.stamp, static_cast<int>(left), static_cast<int>(top), modulate);
        return true;
    }
    const SDL_FRect dest{left, top, static_cast<float>(width), static_cast<float>(height)};
    painter.DrawTexture(picture.texture, dest, 0, SDL_FLIP_NONE, modulate);
    return true;
}

void ArtBaker::EndFrame() {
    if (++frame_ % kSweepEvery != 0) return;
    last_ = nullptr;
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (it->second.lastUsed + kKeepFrames >= frame_) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        it = pictures_.erase(it);
    }
}

}  // namespace engine::sdl
