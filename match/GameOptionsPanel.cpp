/*
 * Turns the rows a screen lays out into working option controls. Build puts the manager on the
 * panel, then asks the layout for each row and adds to its slider or toggle the component that
 * holds the option's key and a handle to the widget.
 */
#include "match/GameOptionsPanel.h"

#include <utility>

#include "match/GameOptionMenuItemBool.h"
#include "match/GameOptionMenuItemInt.h"
#include "match/GameOptionsManager.h"
#include "match/ReleaseReportingSlider.h"

GameOptionsManager& GameOptionsPanel::Build(engine::GameObject& panel, const Layout& layout) {
    // The manager first: every control joins the panel made last when it starts.
    auto* manager = panel.AddComponent<GameOptionsManager>();
    const SliderRow size = layout.Slider("Turret size", 0);
    auto* sizeItem = size.Slider.gameObject()->AddComponent<GameOptionMenuItemInt>();
    sizeItem->WhichGameOptionDoIControl = MatchGameOptions::MaxZaptorSize;
    sizeItem->TheSlider = &size.Slider;
    sizeItem->NumberDisplay = &size.Number;
    const std::pair<MatchGameOptions, const char*> toggles[] = {
        {MatchGameOptions::Rotatezaptors, "Turrets turn"},
        {MatchGameOptions::ExclusionZonesGoOnDeath, "Zones go on death"},
        {MatchGameOptions::BlocksGoOnDeath, "Blocks go on death"}};
    // Row 0 is the slider, so the three toggles take rows 1 to 3; another entry needs Rows raised
    // from 4 too.
    int row = 1;
    for (const auto& [option, label] : toggles) {
        engine::Toggle& toggle = layout.Toggle(label, row++);
        auto* item = toggle.gameObject()->AddComponent<GameOptionMenuItemBool>();
        item->WhichGameOptionDoIControl = option;
        item->TheToggle = &toggle;
    }
    return *manager;
}
