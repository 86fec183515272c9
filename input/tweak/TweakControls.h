#pragma once
// The tuning panel: one row per control preference that matters for the chosen scheme (then the
// gamepad switch), a slider for a number and a toggle for an on/off, each acting on the live value
// at once and stored as soon as it changes; the reset button goes last.

#include <vector>

#include "core/ControlPrefsKeys.h"
#include "core/TextsKeys.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"
#include "engine/UISelectables.h"

// The title and description keys of a preference's row.
struct TweakControlsText {
    RandomStrings Title = RandomStrings::MoveTime;
    RandomStrings Description = RandomStrings::MoveTimeDescription;
};

class TweakControls : public engine::Component {
public:
    engine::Handle<engine::Slider> Tweaker;
    engine::Handle<engine::Text> Number, Title, Description;
    ControlPrefs WhatToTweak = ControlPrefs::MoveTime;
    // A whole-number preference: the slider picks one of its options.
    bool inte = false;
    std::vector<int> options;

    virtual void Init(ControlPrefs wutToTweak);
    void SliderMoved();

    // The preferences with a row under a scheme setting, in row order (any value outside 1-7 gives
    // the classic scheme's rows).
    static std::vector<ControlPrefs> GetVarsForThisControlScheme(ControlSchemes scheme);
    static TweakControlsText GetTexts(ControlPrefs pref);

protected:
    void ShowTexts();
    void ShowNumber();
};

class TweakControlBool : public TweakControls {
public:
    engine::Handle<engine::Toggle> TheToggle;

    void Init(ControlPrefs pref) override;
    void ToggleChanged();
};

class ControlVariablesPanel : public engine::Component {
public:
    engine::Handle<engine::GameObject> Content;

    // Rebuilds the rows from the live values and the current scheme setting.
    void Populate();

    static constexpr float RowHeight = 58;
    static constexpr float BarHeight = 8;

protected:
    void OnEnable() override { Populate(); }
};
