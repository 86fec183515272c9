#pragma once
// What the match-options panel holds, whichever screen lays it out (the lobby, the map editor):
// the panel's manager, then one row per option in a fixed order, each with its label and the
// option component on the row's slider or toggle. The screen makes the rows; this wires them.

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/UIElements.h"
#include "engine/UISelectables.h"

class GameOptionsManager;
class ReleaseReportingSlider;

struct GameOptionsPanel {
    GameOptionsPanel() = delete;

    struct SliderRow {
        ReleaseReportingSlider& Slider;
        engine::Text& Number;  // shows the slider's value
    };
    // The screen's rows, numbered from 0 at the top, with their labels.
    struct Layout {
        std::function<SliderRow(const std::string& label, int row)> Slider;
        std::function<engine::Toggle&(const std::string& label, int row)> Toggle;
    };

    static constexpr int Rows = 4;

    static GameOptionsManager& Build(engine::GameObject& panel, const Layout& layout);
};
