/*
 * Moves the generator's options between the panel's controls and a record shared by all panels.
 * GetOptions reads the controls and stores the result, SetOptionsToLastChoice puts it back, and
 * Randomise changes the controls alone. A control that is not there is skipped or replaced by a
 * default.
 */
#include "maps/PCGMapOptionsUI.h"

#include <cmath>

#include "core/Tools.h"
#include "core/services/OnlineServices.h"
#include "engine/Random.h"

namespace {

// Rounds halves away from zero, so 2.5 reads as 3 where a plain cast would give 2.
int Rounded(const engine::Handle<engine::Slider>& slider, int otherwise) {
    const engine::Slider* control = slider.get();
    return control ? static_cast<int>(std::lround(control->value())) : otherwise;
}

bool IsOn(const engine::Handle<engine::Toggle>& toggle, bool otherwise) {
    const engine::Toggle* control = toggle.get();
    return control ? control->isOn() : otherwise;
}

void SetToggle(const engine::Handle<engine::Toggle>& toggle, bool on) {
    if (engine::Toggle* control = toggle.get()) control->SetIsOn(on);
}

}  // namespace

void PCGMapOptionsUI::MapSelected(DefaultMapType maptype) {
    if (engine::GameObject* panel = OptionsUI.get()) panel->SetActive(maptype == DefaultMapType::Procedural);
}

MapGenerationOptions PCGMapOptionsUI::GetOptions() {
    MapGenerationOptions options;
    // Each field's default doubles as its fallback, so a panel without that control still yields
    // complete options.
    options.symmetryX = IsOn(SymX, options.symmetryX);
    options.symmetryY = IsOn(SymY, options.symmetryY);
    options.randomNodes = Rounded(Nodes, options.randomNodes);
    options.walls = Rounded(Walls, options.walls);
    options.homenodesPerPlayer = Rounded(HomeNodes, options.homenodesPerPlayer);
    options.homenodedistance = Rounded(HomeNodeDist, options.homenodedistance);
    LastGenerationOptions = options;
    return options;
}

void PCGMapOptionsUI::SetOptionsToLastChoice() {
    // Until some panel has called GetOptions there is nothing to restore, and the controls keep
    // their settings.
    if (!LastGenerationOptions) return;
    const MapGenerationOptions& last = *LastGenerationOptions;
    SetToggle(SymX, last.symmetryX);
    SetToggle(SymY, last.symmetryY);
    SetSlider(Nodes.get(), static_cast<float>(last.randomNodes));
    SetSlider(Walls.get(), static_cast<float>(last.walls));
    SetSlider(HomeNodes.get(), static_cast<float>(last.homenodesPerPlayer));
    SetSlider(HomeNodeDist.get(), static_cast<float>(last.homenodedistance));
}

void PCGMapOptionsUI::SetSlider(engine::Slider* slider, float value) {
    if (slider) slider->SetValue(value);
}

void PCGMapOptionsUI::Generate() {
    // The call carries the map type and a null map but none of the options; those are read through
    // GetOptions.
    Online().LobbyMapSelected(static_cast<int>(DefaultMapType::Procedural), false, nullptr);
}

void PCGMapOptionsUI::Randomise() {
    SetToggle(SymX, Tools::RandomBool());
    SetToggle(SymY, Tools::RandomBool());
    RandomiseSlider(Nodes.get());
    RandomiseSlider(Walls.get());
    RandomiseSlider(HomeNodes.get());
    RandomiseSlider(HomeNodeDist.get());
}

void PCGMapOptionsUI::RandomiseSlider(engine::Slider* slider) {
    // The draw may be fractional: 3.7 counts as 4 once GetOptions rounds it.
    if (slider) slider->SetValue(engine::Random::Sim().Range(slider->minValue, slider->maxValue));
}
