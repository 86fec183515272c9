/*
 * Builds the old-version notice as a panel menu: a shaded frame, two texts and one button that
 * leads back. The texts come from Constants while the panel is being built, so a panel that
 * already exists keeps the wording it was made with.
 */
#include "frontend/menus/OldVersionPanel.h"

#include "core/Constants.h"
#include "core/Prefabs.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Templates.h"
#include "frontend/menus/BigMenuItem.h"
#include "frontend/menus/MenuBackButtons.h"
#include "input/tweak/PanelWidgets.h"

namespace {

void BuildPanel(engine::GameObject& root) {
    auto* panel = root.AddComponent<BigMenuItem>();
    auto* goBack = root.AddComponent<GoBackMenuInOneFrame>();
    widgets::Fill(widgets::Box(&root, "Frame", {0, 40, 0}, {900, 300}), engine::Color(0, 0, 0, 0.55f));
    widgets::Label(widgets::Box(&root, "Heading", {0, 140, 0}, {860, 50}),
                   Constants::GetRandomString(RandomStrings::UpdateRequired), 36);
    widgets::Label(widgets::Box(&root, "Message", {0, 30, 0}, {860, 120}),
                   Constants::GetRandomString(RandomStrings::UpdateMessage), 24);
    // Back is also the panel's Starter, being its only control. The callback holds a handle
    // instead of a raw pointer, so a press after the component is gone does nothing.
    panel->Starter = &widgets::Button(
        &root, "Back", Constants::GetRandomString(RandomStrings::Back), {0, -170, 0}, {220, 50},
        [handle = engine::Handle<GoBackMenuInOneFrame>(goBack)] {
            if (GoBackMenuInOneFrame* alive = handle.get()) alive->BackButtonPressed();
        },
        26);
}

}  // namespace

// Only ties the builder to its template name; the panel's objects are made when BuildPanel runs.
void OldVersionPanel::Register() { engine::Templates::Register(Prefabs().OldVersionNoOnline, BuildPanel); }
