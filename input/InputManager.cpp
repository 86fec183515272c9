/*
 * Turns one frame of device state into calls on control schemes. Update rebuilds the pad list,
 * then deals pads to registrations by position, and only then feeds the players or the menu,
 * because the feeding step indexes pads_ with the numbers just dealt. In pads_ the real pads come
 * first and the key-made ones follow; realPadCount_ marks the border, which the menu path relies
 * on.
 */
#include "input/InputManager.h"

#include <algorithm>
#include <memory>

#include "core/Constants.h"
#include "core/References.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "input/KeyboardControls.h"
#include "input/SchemePlayer.h"
#include "input/touch/AndroidInvisibleInput.h"
#include "input/touch/DPIManager.h"

namespace {

// A finger other than the mouse's: the device has a touch screen and someone uses it.
bool TouchScreenTouched() {
    for (const engine::Touch& touch : engine::Input::touches())
        if (touch.fingerId != engine::Input::kMouseFingerId) return true;
    return false;
}

}  // namespace

void InputManager::SetControllingWhat(ControllingWhat whattocontrol) {
    if (InputManager* manager = Instance.get()) manager->WhatAmIControlling = whattocontrol;
}

// Counts from the engine and the static flag rather than from pads_, so it answers without a
// manager and before any Update. Two gamepads give 2 + 2 = 4 while the keys act as pads, and 2
// afterwards.
int InputManager::PadsToHandOut() {
    const int keyboards = VirtualPadsFromKeys ? static_cast<int>(std::tuple_size_v<decltype(virtualPads_)>) : 0;
    return static_cast<int>(engine::Input::gamepads().size()) + keyboards;
}

void InputManager::AddLocalPlayer(int playernum) {
    // The pad number stays empty until the next Update deals the pads.
    PlayernumToInputNum.push_back({playernum, currentinputnum, std::nullopt});
    ++currentinputnum;
}

void InputManager::Update() {
    RefreshPads();
    AssignGamepads();
    switch (WhatAmIControlling) {
        case ControllingWhat::Character:
            CharacterControls();
            break;
        case ControllingWhat::Menu:
            MenuControls();
            break;
        case ControllingWhat::Nothing:
            break;
    }
}

void InputManager::RefreshPads() {
    // From the first touch on a touch screen, the screen rather than the keys steers input 1.
    if (VirtualPadsFromKeys && TouchScreenTouched()) VirtualPadsFromKeys = false;
    std::size_t count = 0;
    for (const engine::Gamepad& pad : engine::Input::gamepads()) SetPad(count++, InputPad::FromGamepad(pad));
    realPadCount_ = static_cast<int>(count);
    if (VirtualPadsFromKeys)
        for (VirtualPad& pad : virtualPads_) {
            pad.Refresh(engine::Time::unscaledDeltaTime());
            SetPad(count++, pad.pad());
        }
    // SetPad has already grown the list where needed, so this only cuts off pads that went away.
    // With one gamepad and both virtual pads the list holds 3; once the screen is touched, count
    // is 1 and the two stale entries go.
    pads_.resize(count);
}

void InputManager::SetPad(std::size_t i, const InputPad& pad) {
    // Callers count i up from 0 without gaps, so i is at most the size and push_back lands exactly
    // at i.
    if (i < pads_.size())
        pads_[i] = pad;
    else
        pads_.push_back(pad);
}

void InputManager::AssignGamepads() {
    // Numbers from the last frame must go first: a registration beyond the current pad count would
    // otherwise keep an index past the end of pads_.
    for (PlayerToControlNum& entry : PlayernumToInputNum) entry.GamePadNum.reset();
    // With one gamepad, both virtual pads and two players, the first player gets pad 0, the
    // device, and the second gets pad 1, the keys of input 1.
    const std::size_t assigned = std::min(pads_.size(), PlayernumToInputNum.size());
    for (std::size_t i = 0; i < assigned; ++i) PlayernumToInputNum[i].GamePadNum = static_cast<int>(i);
}

void InputManager::CharacterControls() {
    for (const PlayerToControlNum& entry : PlayernumToInputNum) {
        if (!entry.GamePadNum && entry.ControlNum != 1) continue;  // nothing drives this one
        PlayerBase* player = Refs::Ref ? Refs::Ref->GetPlayer<PlayerBase>(entry.PlayerNum) : nullptr;
        if (!player) continue;
        // The adapter is asked for death and scheme every frame, since either can change between
        // frames; a null scheme must be caught before it is dereferenced below.
        const SchemePlayer& me = SchemePlayerOf(player);
        ControlScheme* scheme = me.CurrentScheme();
        if (me.IAmDead() || !scheme) continue;
        if (entry.GamePadNum)
            padControls_.Run(*scheme, pads_[*entry.GamePadNum], *entry.GamePadNum);
        else if (entry.ControlNum == 1)
            TouchControls(*scheme, entry.ControlNum, me.Facing());
    }
}

// The adapters sit behind unique_ptr, so a returned reference stays good when the vector grows or
// closes gaps. Only a miss sweeps out entries whose handle has gone empty, which keeps the usual
// path a plain search.
SchemePlayer& InputManager::SchemePlayerOf(engine::Handle<PlayerBase> player) {
    for (auto& [known, adapter] : schemePlayers_)
        if (known == player) return *adapter;
    std::erase_if(schemePlayers_, [](const auto& entry) { return !entry.first; });  // players gone
    return *schemePlayers_.emplace_back(player, SchemePlayer::For(player)).second;
}

void InputManager::MenuControls() {
    // A copy, so the scheme outlives this frame's calls even if one of them installs another.
    const std::shared_ptr<ControlScheme> scheme = InputServices::MenuControlScheme;
    if (!scheme) return;
    // A menu has no facing, so the last pressed direction stands in for it. It is read anew for
    // each input, so input 2 sees what input 1 just pressed.
    for (int inputnum : {1, 2}) KeyboardControls::Run(*scheme, inputnum, scheme->LastDirPressed);
    // Stops at the real pads: the keys were read just above, and the virtual pads would deliver
    // the same presses a second time.
    for (int i = 0; i < realPadCount_; ++i) padControls_.Run(*scheme, pads_[i], i);
}

void InputManager::TouchControls(ControlScheme& scheme, int inputnum, Direction facing) {
    switch (Constants::LocalControlScheme) {
        case ControlSchemes::Analog:
            AndroidInvisibleInput::UpdateTouchStatic(scheme, false);
            break;
        case ControlSchemes::Pokemon:
            // For input 1 this also reads the on-screen d-pad, which is how touches arrive here.
            KeyboardControls::DirectionKeys(scheme, inputnum, &ControlScheme::AxisOne, facing);
            break;
        case ControlSchemes::FreeMove:
            FreeMoveMobile(scheme);
            break;
        default:
            break;
    }
}

void InputManager::FreeMoveMobile(ControlScheme& scheme) {
    const engine::Vector2 offset = AndroidInvisibleInput::UpdateTouchStatic(scheme, true);
    const float turn = Constants::GetControlFloat(ControlPrefs::FreeTurnThreshTouch);
    const float min = Constants::GetControlFloat(ControlPrefs::FreeMinMoveTouch);
    const float max = Constants::GetControlFloat(ControlPrefs::FreeMaxMoveTouch);
    const auto [unit, length] = MinMaxStickVecForFreeMove(offset, min, max);
    // Every frame: a finger at rest, or none, asks for no speed.
    const float ratio = DPIManager::TouchDistanceRatio;
    // The thresholds go out in scaled units: at a ratio of 1.5, a turn threshold of 20 is passed
    // as 30.
    scheme.FreeAxis(unit, length, turn * ratio, min * ratio, max * ratio);
}
