/*
 * Keeps the slider, its number text and the last known value in step. Dragging changes only the
 * text; the option is reported to the panel on release, and only when the rounded number differs
 * from value. A drag through many numbers thus sends at most one change.
 */
#include "match/GameOptionMenuItemInt.h"

#include <optional>
#include <string>

#include "engine/Mathf.h"
#include "match/GameOptionsManager.h"
#include "match/GameSettingRanges.h"

void GameOptionMenuItemInt::Start() {
    GameOptionMenuItem::Start();
    if (!TheSlider) return;
    // The limits are set before the record's value is loaded below, so that value meets the
    // option's own range.
    if (std::optional<GameSettingIntRange> range = GameSettingRanges::GetIntRange(WhichGameOptionDoIControl)) {
        TheSlider->maxValue = static_cast<float>(range->Max);
        TheSlider->minValue = static_cast<float>(range->Min);
    }
    const engine::Handle<GameOptionMenuItemInt> self(this);
    TheSlider->onValueChanged.AddListener([self](float) {
        if (self) self->Slidermoved();
    });
    TheSlider->onPointerUp.AddListener([self] {
        if (self) self->OnPointerUp();
    });
    GotNewMatchDataFromHost();
}

void GameOptionMenuItemInt::GotNewMatchDataFromHost() {
    if (const MatchGameOptionsData* shown = Shown()) {
        value = shown->GetInt(WhichGameOptionDoIControl);
        if (TheSlider) TheSlider->SetValueWithoutNotify(static_cast<float>(value));
    }
    // Set without its change event, the slider leaves the number to us.
    Slidermoved();
}

void GameOptionMenuItemInt::MakeInteractable(bool onoff) {
    if (TheSlider) TheSlider->interactable = onoff;
}

void GameOptionMenuItemInt::OnPointerUp() {
    // With value 3, a release at 5.4 reports 5, while one at 3.2 rounds back to 3 and reports
    // nothing.
    if (TheSlider && Rounded() != value) ValueChanged();
}

void GameOptionMenuItemInt::Slidermoved() {
    if (NumberDisplay && TheSlider) NumberDisplay->text = std::to_string(Rounded());
}

void GameOptionMenuItemInt::ValueChanged() {
    const int rounded = Rounded();
    if (GameOptionsManager* panel = Panel()) panel->ChangedInt(WhichGameOptionDoIControl, rounded);
    value = rounded;
}

// Reads TheSlider unchecked, so callers test it first; ValueChanged relies on OnPointerUp having
// done so.
int GameOptionMenuItemInt::Rounded() const { return engine::Mathf::RoundToInt(TheSlider->value()); }
