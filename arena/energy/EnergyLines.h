#pragma once
// The connection lines an energy element shows toward its connected neighbours: one connection
// line per direction (highlight colour), a wider pipe-body line per direction for pipes (base
// colour, under it), and a centre circle at junctions. The grid switches them as connections come
// and go; a line is shown exactly while its renderer is enabled.

#include <array>
#include <optional>
#include <vector>

#include "core/Direction.h"
#include "core/Things.h"
#include "core/services/ColourPalette.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class Block;
class EnergyBlock;
namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

class EnergyLines : public engine::Component {
public:
    using Line = engine::Handle<engine::MeshRenderer>;

    // By direction index: Up 0, Right 1, Down 2, Left 3.
    std::array<Line, 4> Lines{};
    std::array<Line, 4> PipeLines{};
    Line CentreCircle;
    engine::Handle<EnergyBlock> Energon;  // may be empty

    // A pipe never loses a line this way (onoff false for a pipe does nothing). Without a palette
    // the lines take the team colour of the role's block, else that of teamnum, else palette 0.
    void Connect(Direction dir, bool onoff, int teamnum, Things whatami,
                 const std::optional<ColourPalette>& pal = std::nullopt);
    void TurnAllOff();
    // While held, lines asked on are only noted; Release shows them at once, with one palette
    // look-up and one update of the block art and centre circle. A grid being rebuilt asks each
    // element's lines on several times over, and the end state is the same either way.
    void Hold() { held_ = true; }
    void Release();
    // What holding, asking the lines of the directions on (a mask of LineBit, the last ask with
    // teamnum) and releasing shows, for a caller that gathered the asks itself.
    void ShowAsked(unsigned directions, int teamnum, Things whatami);
    static unsigned LineBit(Direction dir) { return 1u << LineIndex(dir); }
    // Lines toward every direction the block's role may connect in (universal pipes).
    void ForceTurnOnConnectionLines(const Block& block);
    // Connection lines switched on, 0 to 4.
    int HowManyConnections() const;
    // The directions whose connection line is off, in the order Up, Down, Left, Right.
    std::vector<Direction> GetNotConnected() const;

    // The "PowerLines" template: the bars and the circle, all off.
    static void Build(engine::GameObject& root);

private:
    static int LineIndex(Direction dir);
    ColourPalette PaletteFor(int teamnum) const;
    // Whether the role never shows its lines.
    bool Hidden() const;
    void TurnOnOff(const Line& line, std::optional<engine::Color>& given, bool shown,
                   const engine::Color& col);
    static void Colour(engine::MeshRenderer& renderer, std::optional<engine::Color>& given,
                       const engine::Color& col);
    // Tells the block's art how many lines are on and shows or hides the centre circle.
    void ShowConnectionCount(Things whatami, const engine::Color& col);
    void ConnectBlockArt(int connections);
    void SetCentreCircle(Things whatami, const engine::Color& col, int connections);
    void Show(unsigned directions, Things whatami, const ColourPalette& palette);

    bool held_ = false;
    unsigned heldOn_ = 0;  // bit per line index
    int heldTeam_ = 0;
    Things heldKind_{};
    // The colour each renderer's material was last given (none before the first), by line index,
    // so that showing a line again in the same colour leaves its material alone.
    std::array<std::optional<engine::Color>, 4> lineColours_{}, pipeLineColours_{};
    std::optional<engine::Color> circleColour_;
};
