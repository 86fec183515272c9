#pragma once
// Draws text on one render target: each text, at each pixel size, is drawn once by SDL2_ttf into
// white textures (one per colour run and line) and tinted when shown. Texts not shown for a few
// seconds are let go, so counters and timers do not pile up.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Mathf.h"
#include "engine/Rect.h"
#include "engine/RendererFigures.h"

namespace engine::sdl {

class Fonts;
class Painter;

struct TextStyle {
    int pixelSize = 14;
    // Reads <color=...> tags; otherwise the text is shown as written.
    bool rich = false;
    TextAnchor anchor = TextAnchor::UpperLeft;
    // The colour outside colour tags; its alpha also fades the tagged runs.
    Color colour = Color::white();
    // Turned about the anchor point, degrees clockwise on the target.
    float angle = 0;
    // Drawn so many times as wide and as high as its font, before the turn; a negative one mirrors
    // it on that axis.
    Vector2 stretch{1, 1};
};

class TextPainter {
public:
    TextPainter(Painter& painter, Fonts& fonts);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // The text's anchor point (its corner, edge middle or centre, as the anchor says) at the point.
    void Draw(std::string_view text, const TextStyle& style, Vector2 at);
    // One plain line centred on the point.
    void DrawLine(std::string_view text, int pixelSize, Vector2 centre, const Color& colour);

    // Once per frame: forgets texts left unshown for a while.
    void EndFrame();

private:
    struct Piece {
        SDL_Texture* texture;
        int width, height;
        float x;  // from the start of its line
        int line;
        Color colour;
        bool baseColour;  // outside any colour tag
    };
    struct Block {
        std::vector<Piece> pieces;
        std::vector<float> lineWidths;
        float width = 0;
        int lineHeight = 0;
        std::uint64_t lastUsed = 0;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using BlockMap = std::unordered_map<std::string, Block, Hash, std::equal_to<>>;

    const Block* Find(std::string_view text, int pixelSize, bool rich);
    void Build(Block& block, std::string_view text, int pixelSize, bool rich);
    void AddPiece(Block& block, std::string_view text, int line, const Color& colour, int pixelSize);
    void DrawBlock(const Block& block, const TextStyle& style, Vector2 origin);
    void Forget(Block& block);

    Painter& painter_;
    Fonts& fonts_;
    // By pixel size, then plain (0) or rich (1).
    std::unordered_map<int, BlockMap> blocks_[2];
    std::uint64_t frame_ = 0;
};

// Where a block of the given size starts (its top-left corner) for an anchor at the point.
Vector2 AnchoredTopLeft(TextAnchor anchor, Vector2 at, float width, float height);
// The point of a box (target pixels, top-left origin) that a text laid out inside it keeps to: the
// corner, edge middle or centre its anchor picks.
Vector2 AnchorPoint(TextAnchor anchor, const Rect& box);

}  // namespace engine::sdl
