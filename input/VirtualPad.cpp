#include "input/VirtualPad.h"

#include <array>
#include <initializer_list>

#include "core/Constants.h"
#include "core/DirectionTools.h"
#include "input/KeyBinds.h"

using engine::ButtonState;

namespace {

// An input's working binds by control (KeyCode::None for a control without one), read once a frame.
using BoundKeys = std::array<engine::KeyCode, kBoundControlCount>;

BoundKeys KeysOf(int inputnum) {
    BoundKeys keys{};
    if (const PlayerControlMapping* binds = KeyBindTables::BindsOf(inputnum))
        for (const auto& [control, key] : binds->MyMapping)
            if (const int i = static_cast<int>(control); i >= 0 && i < kBoundControlCount) keys[i] = key;
    return keys;
}

// The state of a button held while any of the keys is held. Edges come from the keys' own edges,
// so a button that appears with its key already down does not fire a press.
ButtonState FromKeys(const BoundKeys& keys, std::initializer_list<BoundControls> controls, const ButtonState& previous,
                     float unscaledDelta) {
    bool held = false, wasHeld = false;
    for (BoundControls control : controls) {
        const engine::KeyCode key = keys[static_cast<std::size_t>(control)];
        if (key == engine::KeyCode::None) continue;
        const ButtonState& keyState = engine::Input::GetKeyState(key);
        held |= keyState.held;
        wasHeld |= (keyState.held && !keyState.down) || keyState.up;
    }
    ButtonState state{held, held && !wasHeld, !held && wasHeld, 0.0f};
    if (held && !state.down && previous.held) state.heldTime = previous.heldTime + unscaledDelta;
    return state;
}

// None of the keys is held, went down or went up this frame.
bool AllIdle(const BoundKeys& keys) {
    for (const engine::KeyCode key : keys) {
        if (key == engine::KeyCode::None) continue;
        const ButtonState& state = engine::Input::GetKeyState(key);
        if (state.held || state.down || state.up) return false;
    }
    return true;
}

float Axis(bool positive, bool negative) {
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

}  // namespace

VirtualPad::VirtualPad(int inputnum)
    : inputnum_(inputnum), pad_(PadLayout::ButtonCount, PadLayout::AxisCount, true) {}

void VirtualPad::Refresh(float dt) {
    using C = BoundControls;
    namespace L = PadLayout;
    const ControlSchemes setting = Constants::LocalControlScheme;
    const bool faceTurns = setting == ControlSchemes::EightButton;
    const BoundKeys keys = KeysOf(inputnum_);
    // With every key idle the pad reads all released whatever it read before: once it does, the
    // frames until a key is touched again leave it as it is.
    const bool keysIdle = AllIdle(keys);
    if (keysIdle && idle_) return;
    idle_ = keysIdle;
    auto set = [&](int button, std::initializer_list<BoundControls> controls) {
        pad_.SetButton(button, FromKeys(keys, controls, pad_.Button(button), dt));
    };

    if (faceTurns) {
        set(L::BottomFace, {C::Action, C::Down2});
        set(L::RightFace, {C::Right2});
        set(L::LeftFace, {C::Left2});
        set(L::TopFace, {C::Up2});
    } else {
        set(L::BottomFace, {C::Action});
        set(L::RightFace, {});
        set(L::LeftFace, {});
        set(L::TopFace, {});
    }
    set(L::DpadUp, {C::Up});
    set(L::DpadRight, {C::Right});
    set(L::DpadDown, {C::Down});
    set(L::DpadLeft, {C::Left});
    pad_.SetAxis(L::RightTrigger, FromKeys(keys, {C::Hold}, {}, dt).held ? 1.0f : 0.0f);

    const bool stickFromKeys = setting == ControlSchemes::FreeMove;
    const bool up = pad_.GetButton(L::DpadUp), down = pad_.GetButton(L::DpadDown);
    const bool right = pad_.GetButton(L::DpadRight), left = pad_.GetButton(L::DpadLeft);
    pad_.SetAxis(L::LeftStickX, stickFromKeys ? Axis(right, left) : 0.0f);
    pad_.SetAxis(L::LeftStickY, stickFromKeys ? Axis(up, down) : 0.0f);

    const C turnControls[4] = {C::Up2, C::Right2, C::Down2, C::Left2};
    const Direction turnDirs[4] = {Direction::Up, Direction::Right, Direction::Down, Direction::Left};
    DirectionalButton turns[4];
    for (int i = 0; i < 4; ++i) {
        turnKeys_[i] = FromKeys(keys, {turnControls[i]}, turnKeys_[i], dt);
        turns[i] = {turnDirs[i], turnKeys_[i]};
    }
    const std::optional<Direction> turn = MostRecentlyHeld(turns);
    const Coord step = turn ? DirectionTools::DirToCoord(*turn) : Coord::Zero;
    pad_.SetAxis(L::RightStickX, static_cast<float>(step.x));
    pad_.SetAxis(L::RightStickY, static_cast<float>(step.y));
}
