/*
 * Draws text from a cache of textures, so that a new colour, angle or stretch needs no new
 * rendering. Draw gets a block from Find; on a miss Build splits the text into runs and lines and
 * AddPiece renders each bit, then DrawBlock places, turns and tints the pieces. Find stamps the
 * block with the current frame, which EndFrame advances and uses to drop stale blocks. The blocks
 * own their textures, so the painter's renderer must still exist when this object is destroyed.
 */
#include "engine/sdl/TextPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/UIRichText.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/Painter.h"

namespace engine::sdl {

namespace {

// Frames a text may stay unshown before its textures go, and how often that is checked.
constexpr std::uint64_t kKeepFrames = 240;
constexpr std::uint64_t kSweepEvery = 64;

// Marks the runs outside any colour tag: no parsed colour has a negative alpha.
constexpr Color kBaseMarker{0, 0, 0, -1};

// Column and Row need TextAnchor's values numbered 0 to 8, three to a row from the upper left: 5
// gives column 2 and row 1, the right edge's middle.
int Column(TextAnchor anchor) {
    return static_cast<int>(anchor) % 3;
}
int Row(TextAnchor anchor) {
    return static_cast<int>(anchor) / 3;
}

}  // namespace

// With a width of 100 and at.x of 300, the left column starts at 300, the centre one at 250 and
// the right one at 200.
Vector2 AnchoredTopLeft(TextAnchor anchor, Vector2 at, float width, float height) {
    return {at.x - static_cast<float>(Column(anchor)) * width / 2,
            at.y - static_cast<float>(Row(anchor)) * height / 2};
}

Vector2 AnchorPoint(TextAnchor anchor, const Rect& box) {
    return {box.x + static_cast<float>(Column(anchor)) * box.width / 2,
            box.y + static_cast<float>(Row(anchor)) * box.height / 2};
}

TextPainter::TextPainter(Painter& painter, Fonts& fonts) : painter_(painter), fonts_(fonts) {}

TextPainter::~TextPainter() {
    for (auto& bySize : blocks_)
        for (auto& [size, map] : bySize)
            for (auto& [text, block] : map) Forget(block);
}

void TextPainter::Forget(Block& block) {
    for (Piece& piece : block.pieces) SDL_DestroyTexture(piece.texture);
    block.pieces.clear();
}

void TextPainter::EndFrame() {
    if (++frame_ % kSweepEvery != 0) return;
    for (auto& bySize : blocks_)
        for (auto& [size, map] : bySize)
            for (auto it = map.begin(); it != map.end();) {
                // A text last used in frame 10 is kept up to frame 250, so it survives the sweep
                // at 192 and goes at the one at 256.
                if (it->second.lastUsed + kKeepFrames >= frame_) {
                    ++it;
                    continue;
                }
                // Must come before the erase: a Piece holds a bare pointer, so erasing the block
                // alone would leak its textures.
                Forget(it->second);
                it = map.erase(it);
            }
}

// The returned pointer survives later insertions, since an unordered_map does not move its
// elements, but not the EndFrame that drops the block.
const TextPainter::Block* TextPainter::Find(std::string_view text, int pixelSize, bool rich) {
    if (text.empty() || !fonts_.available()) return nullptr;
    // Clamped before the lookup, so that sizes 2 and 4 share one entry and the key is the size
    // really rendered.
    pixelSize = std::clamp(pixelSize, 4, 256);
    BlockMap& map = blocks_[rich ? 1 : 0][pixelSize];
    auto at = map.find(text);
    if (at == map.end()) {
        at = map.emplace(std::string(text), Block()).first;
        Build(at->second, text, pixelSize, rich);
    }
    at->second.lastUsed = frame_;
    return &at->second;
}

void TextPainter::Build(Block& block, std::string_view text, int pixelSize, bool rich) {
    TTF_Font* font = fonts_.At(pixelSize);
    // The empty block stays cached and draws nothing; while the text keeps being asked for,
    // building is not tried again.
    if (!font) return;
    block.lineHeight = TTF_FontLineSkip(font);
    // One line exists from the start: AddPiece indexes it, and max_element below needs an entry
    // even if the text yields no runs.
    block.lineWidths.assign(1, 0.0f);
    // Each run carries on along the last line: "a\nb" followed by "c" gives the lines "a" and
    // "bc".
    auto addRun = [&](std::string_view run, const Color& colour) {
        for (;;) {
            const std::size_t newline = run.find('\n');
            AddPiece(block, run.substr(0, newline), static_cast<int>(block.lineWidths.size()) - 1, colour,
                     pixelSize);
            if (newline == std::string_view::npos) return;
            block.lineWidths.push_back(0);
            run.remove_prefix(newline + 1);
        }
    };
    if (rich) {
        for (const TextRun& run : ParseRichText(text, kBaseMarker)) addRun(run.text, run.color);
    } else {
        addRun(text, kBaseMarker);
    }
    block.width = *std::max_element(block.lineWidths.begin(), block.lineWidths.end());
}

void TextPainter::AddPiece(Block& block, std::string_view text, int line, const Color& colour,
                           int pixelSize) {
    // A blank line gets no piece, but its entry in lineWidths still counts towards the block's
    // height.
    if (text.empty()) return;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(fonts_.At(pixelSize), fonts_.Terminated(text), SDL_Color{255, 255, 255, 255});
    if (!surface) return;  // text the font cannot shape is left out
    SDL_Texture* texture = SDL_CreateTextureFromSurface(painter_.renderer(), surface);
    const int width = surface->w, height = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return;
    float& lineWidth = block.lineWidths[static_cast<std::size_t>(line)];
    block.pieces.push_back({texture, width, height, lineWidth, line, colour, colour == kBaseMarker});
    lineWidth += static_cast<float>(width);
}

void TextPainter::DrawBlock(const Block& block, const TextStyle& style, Vector2 pivot) {
    const float height = static_cast<float>(block.lineHeight * static_cast<int>(block.lineWidths.size()));
    // Measured from the anchor at (0, 0), so that the stretch and turn below leave that point in
    // place.
    const Vector2 topLeft = AnchoredTopLeft(style.anchor, Vector2(), block.width, height);
    const float radians = style.angle * Mathf::Deg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    const float align = static_cast<float>(Column(style.anchor)) / 2;
    const Vector2 stretch = style.stretch;
    const auto flip = static_cast<SDL_RendererFlip>((stretch.x < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) |
                                                    (stretch.y < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE));
    for (const Piece& piece : block.pieces) {
        const float lineWidth = block.lineWidths[static_cast<std::size_t>(piece.line)];
        const Vector2 local = Vector2::Scale(
            topLeft + Vector2((block.width - lineWidth) * align + piece.x + piece.width / 2.0f,
                              static_cast<float>(piece.line * block.lineHeight) + piece.height / 2.0f),
            stretch);
        // Clockwise because y runs down: at 90 degrees (10, 0) becomes (0, 10), below the pivot.
        // The piece's centre is what moves, so DrawTexture has to turn the piece about the centre
        // of dest.
        const Vector2 centre = pivot + Vector2(c * local.x - s * local.y, s * local.x + c * local.y);
        const float width = static_cast<float>(piece.width) * std::fabs(stretch.x);
        const float height = static_cast<float>(piece.height) * std::fabs(stretch.y);
        const SDL_FRect dest{centre.x - width / 2, centre.y - height / 2, width, height};
        Color tint = piece.baseColour ? style.colour : piece.colour;
        if (!piece.baseColour) tint.a *= style.colour.a;
        if (tint.a <= 0) continue;
        painter_.DrawTexture(piece.texture, dest, style.angle, flip, tint);
    }
}

void TextPainter::Draw(std::string_view text, const TextStyle& style, Vector2 at) {
    if (style.colour.a <= 0) return;
    if (const Block* block = Find(text, style.pixelSize, style.rich)) DrawBlock(*block, style, at);
}

void TextPainter::DrawLine(std::string_view text, int pixelSize, Vector2 centre, const Color& colour) {
    TextStyle style;
    style.pixelSize = pixelSize;
    style.anchor = TextAnchor::MiddleCenter;
    style.colour = colour;
    Draw(text, style, centre);
}

}  // namespace engine::sdl
