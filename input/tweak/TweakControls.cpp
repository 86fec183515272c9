/*
 * Builds the rows of the tuning panel and ties their sliders and toggles to the live control
 * preferences. Populate picks the preferences for the current scheme, makes a row from a template
 * for each and calls its Init, which loads the live value into the control and shows the texts.
 * From then on SliderMoved and ToggleChanged carry changes the other way: they write the live
 * value through Constants, then call SaveChange. WhatToTweak links the two directions, so Init
 * must come before either handler.
 */
#include "input/tweak/TweakControls.h"

#include <algorithm>
#include <cstdio>

#include "core/Constants.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "input/prefs/SaveAndLoadControlPrefs.h"
#include "input/tweak/PanelLayout.h"
#include "input/tweak/PanelWidgets.h"

namespace {

using P = ControlPrefs;
using K = RandomStrings;

// Falls back to default template names while no Refs or no prefab set exists, so Populate can
// always ask for a name.
const Prefabs& Names() {
    static const Prefabs defaults;
    return Refs::Ref && Refs::Ref->_Prefabs ? *Refs::Ref->_Prefabs : defaults;
}

}  // namespace

// The order of each list is the order of the rows on screen. The gamepad switch isn't listed here,
// since Populate appends it for every scheme.
std::vector<ControlPrefs> TweakControls::GetVarsForThisControlScheme(ControlSchemes scheme) {
    switch (scheme) {
        case ControlSchemes::Advanced5Button: return {P::MoveTime, P::QuickRotate, P::GamePadMoveThreshold};
        case ControlSchemes::SixButton:
            return {P::MoveTime, P::QuickRotate, P::InvertHold, P::GamePadTriggerThreshold, P::GamePadMoveThreshold};
        case ControlSchemes::NineButton:
        case ControlSchemes::EightButton:
            return {P::MoveTime,          P::QuickRotate,          P::DontTurnOnMove,
                    P::GamePadMoveThreshold, P::GamePadTurnThreshold, P::GamePadTriggerThreshold};
        case ControlSchemes::Pokemon: return {P::MoveTime, P::TurnTime, P::QuickRotate, P::StopOnReverse};
        case ControlSchemes::Analog:
            return {P::MoveTime,           P::TurnTime,           P::QuickRotate,
                    P::TouchMoveThreshold, P::TouchTurnThreshold, P::InvisibleOriginDragSpeed};
        case ControlSchemes::FreeMove:
            return {P::MoveTime,         P::FreeTurnThreshTouch,  P::FreeMinMoveTouch,
                    P::FreeMaxMoveTouch, P::FreemoveCardinality, P::InvisibleOriginDragSpeed};
        default: return {P::MoveTime, P::TurnTime, P::QuickRotate, P::GamePadMoveThreshold};
    }
}

// Gamepad and touch variants of a threshold share one title and description, so the text alone
// doesn't tell which of the two a row changes.
TweakControlsText TweakControls::GetTexts(ControlPrefs pref) {
    switch (pref) {
        case P::MoveTime: return {K::MoveTime, K::MoveTimeDescription};
        case P::TurnTime: return {K::TurnTime, K::TurnTimeDescription};
        case P::GamePadMoveThreshold:
        case P::TouchMoveThreshold: return {K::MoveThreshold, K::MoveThresholdDescription};
        case P::GamePadTurnThreshold:
        case P::TouchTurnThreshold: return {K::TurnThreshold, K::TurnThresholdDescription};
        case P::GamePadTriggerThreshold: return {K::TriggerThreshold, K::TriggerThresholdDescription};
        case P::FreeTurnThreshGamepad:
        case P::FreeTurnThreshTouch: return {K::FreeMoveTouchTurn, K::FreeMoveTouchTurnDescription};
        case P::FreeMinMoveGamePad:
        case P::FreeMinMoveTouch: return {K::FreeMoveTouchMinMov, K::FreeMoveTouchMinMovDescription};
        case P::FreeMaxMoveGamePad:
        case P::FreeMaxMoveTouch: return {K::FreeMoveTouchMaxMov, K::FreeMoveTouchMaxMovDescription};
        case P::UseGamePads: return {K::UseGamepads, K::UseGamepadsDesc};
        case P::DontTurnOnMove: return {K::DontTurnOnMove, K::DontTurnOnMoveDesc};
        case P::InvertHold: return {K::InvertHold, K::InvertHoldDesc};
        case P::QuickRotate: return {K::QuickRotate, K::QuickRotateDesc};
        case P::StopOnReverse: return {K::StopOnReverse, K::StopOnReverseDesc};
        case P::InvisibleOriginDragSpeed: return {K::InvisibleDragOriginSpeed, K::InvisibleDragOriginSpeedDesc};
        case P::FreemoveCardinality: return {K::FreeMoveSnap, K::FreeMoveSnapDesc};
        case P::InvisibleStickOrtho: break;
    }
    // Gives the struct's defaults, the MoveTime texts, to a preference without texts of its own.
    return {};
}

void TweakControls::ShowTexts() {
    const TweakControlsText texts = GetTexts(WhatToTweak);
    if (engine::Text* title = Title.get()) title->text = Constants::GetRandomString(texts.Title);
    if (engine::Text* description = Description.get()) description->text = Constants::GetRandomString(texts.Description);
}

void TweakControls::ShowNumber() {
    if (engine::Text* number = Number.get()) {
        char shown[32];
        // Three decimals for every preference, so a whole-number option of 4 reads 4.000.
        std::snprintf(shown, sizeof shown, "%.3f", Constants::GetControlFloat(WhatToTweak));
        number->text = shown;
    }
}

// A number row works in one of two modes: a plain float maps its range onto the slider, while a
// whole-number preference makes the slider an index into options. SliderMoved relies on inte and
// options as set here.
void TweakControls::Init(ControlPrefs wutToTweak) {
    WhatToTweak = wutToTweak;
    inte = Constants::GetControlPrefType(wutToTweak) == ControlPrefsType::CPint;
    ShowNumber();
    engine::Slider* slider = Tweaker.get();
    const auto& floats = Constants::GetAllControlFloats();
    const auto pref = floats.find(wutToTweak);
    // Places the slider by its share of the range: 0.2 between 0.1 and 0.5 gives 0.25. Setting it
    // without notifying keeps the loading of a row from counting as a change by the player.
    if (slider && pref != floats.end() && !inte)
        slider->SetValueWithoutNotify(engine::Mathf::InverseLerp(pref->second.Min, pref->second.Max, pref->second.Current));
    ShowTexts();
    if (!inte) return;
    const auto& all = Constants::ControlPrefsIntOptions();
    if (const auto found = all.find(wutToTweak); found != all.end()) options = found->second.Options;
    if (!slider) return;
    slider->wholeNumbers = true;
    slider->minValue = 0;
    // The last index, so three options give 0 to 2. The max with 1 keeps an empty list at 0, where
    // the unsigned subtraction would otherwise wrap to a huge number.
    slider->maxValue = static_cast<float>(std::max<std::size_t>(options.size(), 1) - 1);
    const int current = engine::Mathf::RoundToInt(Constants::GetControlFloat(wutToTweak));
    const auto at = std::find(options.begin(), options.end(), current);
    // A live value that isn't among the options leaves the slider where it is; the number beside
    // it still shows the real value.
    if (at != options.end()) slider->SetValueWithoutNotify(static_cast<float>(at - options.begin()));
}

void TweakControls::SliderMoved() {
    const engine::Slider* slider = Tweaker.get();
    if (!slider) return;
    if (inte) {
        // The cast turns a negative index into a huge one, so the single comparison below rejects
        // both ends and leaves the preference unchanged.
        const auto index = static_cast<std::size_t>(engine::Mathf::RoundToInt(slider->value()));
        if (index < options.size()) Constants::SetControlFloat(WhatToTweak, static_cast<float>(options[index]));
    } else {
        const auto& pref = Constants::GetAllControlFloats().find(WhatToTweak)->second;
        // Reverses the InverseLerp of Init: with a range of 0.1 to 0.5, a slider at 0.25 sets 0.2.
        Constants::SetControlFloat(WhatToTweak, engine::Mathf::Lerp(pref.Min, pref.Max, slider->value()));
    }
    // Reads the live value back instead of the slider, so the text shows what is in force.
    ShowNumber();
    SaveAndLoadControlPrefs::SaveChange();
}

// Replaces the slider setup entirely: inte and options keep their defaults, and only the toggle
// and the texts are filled.
void TweakControlBool::Init(ControlPrefs pref) {
    WhatToTweak = pref;
    if (engine::Toggle* toggle = TheToggle.get()) toggle->SetIsOnWithoutNotify(Constants::GetControlBool(pref));
    ShowTexts();
}

void TweakControlBool::ToggleChanged() {
    if (const engine::Toggle* toggle = TheToggle.get()) Constants::SetControlBool(WhatToTweak, toggle->isOn());
    SaveAndLoadControlPrefs::SaveChange();
}

void ControlVariablesPanel::Populate() {
    engine::GameObject* content = Content.get();
    if (!content) return;
    widgets::ClearChildren(content->transform());
    std::vector<ControlPrefs> rows = TweakControls::GetVarsForThisControlScheme(Constants::LocalControlScheme);
    rows.push_back(P::UseGamePads);
    const Prefabs& names = Names();
    // A single column of width 0 puts every row at x 0, so only the heights matter.
    PanelLayout layout(content->transform(), 0, 1);
    // A template that can't be instantiated takes no space: the next row moves up into its place.
    auto add = [&](const std::string& name, float height) {
        engine::GameObject* row = engine::Instantiate(name, &content->transform());
        if (row) layout.Place(*row, height);
        return row;
    };
    for (ControlPrefs pref : rows) {
        const bool onOff = Constants::GetControlPrefType(pref) == ControlPrefsType::CPbool;
        engine::GameObject* row = add(onOff ? names.ControlTweakBool : names.ControlTweakFloat, RowHeight);
        // Init is virtual, so the same call sets up a slider row or a toggle row.
        if (auto* tweak = row ? row->GetComponent<TweakControls>() : nullptr) tweak->Init(pref);
        // Each row with its bar takes 58 + 8 = 66 pixels: the first row is centred at -29, its bar
        // at -62 and the second row at -95.
        add(names.ControlTweakBar, BarHeight);
    }
    add(names.ControlResetButton, PanelLayout::RowHeight);
    // Has to wait for the reset button, or the last row would have no link down to it.
    layout.LinkNavigation();
}
