/*
 * Builds the replay screen and the model for its list entries, and wires both to the components
 * that run them. BuildPanel sets up the scroll view, the snapping helper and the Back button, then
 * makes one hidden entry from the entry template and hands it to ViewReplays together with the
 * content box and the empty notice. No replay is loaded here; the code only prepares the objects
 * that ViewReplays works with.
 */
#include "frontend/menus/ReplayViewerPanel.h"

#include "core/Constants.h"
#include "core/Prefabs.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Templates.h"
#include "engine/UIElements.h"
#include "frontend/menus/BigMenuItem.h"
#include "frontend/menus/MenuBackButtons.h"
#include "frontend/menus/ScrollViewElements.h"
#include "input/tweak/PanelWidgets.h"
#include "match/ReplayMenuItem.h"
#include "match/ViewReplays.h"

namespace {

using engine::GameObject;

// 1000 - 40 = 960.
constexpr float EntryWidth = ReplayViewerPanel::ListWidth - 40;
// Measured from the entry's centre: -480 + 16 = -464, a margin of 16 inside the left edge.
constexpr float ColumnsLeft = -EntryWidth / 2 + 16;

// A label clipped to its column, its left edge at left.
engine::Text& Column(GameObject& entry, const char* name, float left, float width, float y, int fontSize) {
    // Boxes are placed by their centre, so half the width is added to the left edge: a column at
    // -464 that is 70 wide is centred on -429.
    GameObject& column = widgets::Box(&entry, name, {left + width / 2, y, 0}, {width, fontSize + 8.0f});
    column.AddComponent<engine::RectMask>();
    // The text sits on a child of the masked box, which is what lets the mask cut off a name too
    // long for its column.
    return widgets::Label(widgets::Box(&column, "Label", {}, {width, fontSize + 8.0f}), "", fontSize,
                          engine::TextAnchor::MiddleLeft);
}

void BuildEntry(GameObject& entry) {
    entry.AddComponent<engine::UIRect>()->size = {EntryWidth, ReplayMenuItem::Height - 6};
    engine::Image& back = widgets::Fill(entry, engine::Color(0.3f, 0.85f, 1.0f, 0.1f));
    auto* button = entry.AddComponent<engine::Button>();
    auto* look = entry.AddComponent<widgets::ControlLook>();
    look->control = button;
    look->back = &back;
    // Taken from the fill's own colour (0.1), so changing that colour keeps the resting look in
    // step.
    look->restingAlpha = back.color.a;
    look->selectedAlpha = 0.4f;
    auto* item = entry.AddComponent<ReplayMenuItem>();
    // Looks for a GotoScrollViewElement among the objects above it; BuildPanel puts one on the
    // panel's root.
    entry.AddComponent<ScrollToMeWhenSelected>();
    // 960 - 32 = 928 leaves a margin of 16 on both sides. On the lower line the time covers 0 to
    // 70, the date 80 to 230 and the map 240 to 928, so the gaps are 10 wide and the map ends
    // level with the title.
    const float width = EntryWidth - 32;
    item->Title = &Column(entry, "Title", ColumnsLeft, width, 11, 22);
    item->TimeTxt = &Column(entry, "TimeTxt", ColumnsLeft, 70, -13, 18);
    item->DateTxt = &Column(entry, "DateTxt", ColumnsLeft + 80, 150, -13, 18);
    item->MapName = &Column(entry, "MapName", ColumnsLeft + 240, width - 240, -13, 18);
}

void BuildPanel(GameObject& root) {
    root.AddComponent<BigMenuItem>();
    auto* view = root.AddComponent<ViewReplays>();
    auto* goBack = root.AddComponent<GoBackMenuInOneFrame>();
    widgets::Label(widgets::Box(&root, "Heading", {0, 300, 0}, {600, 50}),
                   Constants::GetRandomString(RandomStrings::Replays), 36);

    GameObject& list = widgets::Box(&root, "List", {0, 15, 0}, {ReplayViewerPanel::ListWidth, ReplayViewerPanel::ListHeight});
    // Opaque, so that the menus' backdrop (the characters and their balls) never shows through.
    widgets::Fill(list, engine::Color(0.03f, 0.035f, 0.06f, 1));
    auto* scroll = list.AddComponent<engine::ScrollView>();
    GameObject& content = widgets::Box(&list, "Content", {}, {EntryWidth, 0});
    auto* contentBox = content.GetComponent<engine::UIRect>();
    // With the pivot on the top edge, the content grows downwards from a fixed top as its height
    // increases from 0.
    contentBox->pivot = {0.5f, 1};
    scroll->content = &content;
    // Sits on the root, above the entries, so that each entry's ScrollToMeWhenSelected finds it by
    // walking up its parents.
    auto* snap = root.AddComponent<GotoScrollViewElement>();
    snap->scrollRect = scroll;
    snap->Content = contentBox;
    view->ContentParent = &content;

    // A child of the list and not of the content, so it neither scrolls nor counts as an entry.
    GameObject& empty = widgets::Box(&list, "Empty", {}, {EntryWidth, 40});
    widgets::Label(empty, Constants::GetRandomString(RandomStrings::NoReplaysYet), 22);
    view->EmptyNotice = &empty;

    engine::Button& back = widgets::Button(
        &root, "Back", Constants::GetRandomString(RandomStrings::Back), {0, -285, 0}, {220, 50},
        [handle = engine::Handle<GoBackMenuInOneFrame>(goBack)] {
            if (GoBackMenuInOneFrame* alive = handle.get()) alive->BackButtonPressed();
        },
        26);
    view->BackButton = &back;
    // Back is there even when the list is empty, so the panel has a starting control in either
    // case.
    root.GetComponent<BigMenuItem>()->Starter = &back;

    // The entry serves as a model and stays inactive, so it does not show up as a replay itself.
    // If the template cannot be instantiated, ReplayMenuItemOriginal is left unset.
    if (GameObject* original = engine::Instantiate(ReplayViewerPanel::EntryTemplate, &content.transform())) {
        original->SetActive(false);
        view->ReplayMenuItemOriginal = original;
    }
}

}  // namespace

void ReplayViewerPanel::Register() {
    // BuildPanel asks for this template by name, so the panel has no entry model unless both
    // registrations are made.
    engine::Templates::Register(EntryTemplate, BuildEntry);
    engine::Templates::Register(Prefabs().ReplayMenu, BuildPanel);
}
