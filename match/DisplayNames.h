#pragma once
// The players' name labels during a match: shown for the first ten seconds of an online match,
// and toggled at any time with left Shift + N. A dead player's label stays hidden.

#include <optional>

#include "engine/Component.h"

class DisplayNames : public engine::Component {
public:
    static constexpr float ShowNamesTime = 10;  // scaled seconds

    bool NamesShown = false;

    // With a value the labels take it; without one they flip.
    void ShowNames(std::optional<bool> show = std::nullopt);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine HideLater();
};
