/*
 * Builds the custom-match browser and one row of its list as object trees, and registers each
 * builder under a template name. The browser holds a list view, a joining view and a failure
 * notice, of which only the list starts active. The builders create the widgets and hand them to
 * the FindCustomMatch and CustomMatchListItem components as pointers; button presses go back to
 * those components, which hold the behaviour.
 */
#include "app/game/CustomMatchBrowserScreen.h"

#include "core/Prefabs.h"
#include "engine/Templates.h"
#include "frontend/menus/BigMenuItem.h"
#include "input/tweak/PanelWidgets.h"
#include "online/FindCustomMatch.h"

namespace {

using engine::GameObject;

constexpr float Width = 640, Height = 560, EntryWidth = 560, EntryHeight = 52;
constexpr int FontSize = 22;

void BuildEntry(GameObject& root) {
    root.AddComponent<engine::UIRect>()->size = {EntryWidth, EntryHeight};
    auto* item = root.AddComponent<CustomMatchListItem>();
    // The press callback holds a handle and tests it first, so a press does nothing once the
    // handle is empty.
    const engine::Handle<CustomMatchListItem> self(item);
    widgets::Button(&root, "Join", "", {}, {EntryWidth, EntryHeight}, [self] {
        if (self) self->ButtonHit();
    });
    item->MapImage = &widgets::Fill(widgets::Box(&root, "MapImage", {-EntryWidth / 2 + 50, 0, 0}, {64, 32}),
                                    engine::Color::white());
    GameObject& name = widgets::Box(&root, "Name", {50, 0, 0}, {EntryWidth - 140, EntryHeight});
    item->Name = &widgets::Label(name, "", FontSize, engine::TextAnchor::MiddleLeft);
}

void BuildBrowser(GameObject& root) {
    root.AddComponent<engine::UIRect>()->size = {Width, Height};
    auto* panel = root.AddComponent<BigMenuItem>();
    auto* browser = root.AddComponent<FindCustomMatch>();
    browser->EntryTemplate = CustomMatchBrowserScreen::EntryTemplate;
    // A row is 52 high, so the spacing comes to 60 and leaves a gap of 8 between rows.
    browser->EntrySpacing = EntryHeight + 8;
    const engine::Handle<FindCustomMatch> self(browser);

    GameObject& display = widgets::Box(&root, "Display", {}, {Width, Height});
    widgets::Label(widgets::Box(&display, "Title", {0, Height / 2 - 24, 0}, {Width, 40}), "Custom matches", FontSize + 4);
    GameObject& contents = widgets::Box(&display, "Contents", {0, Height / 2 - 90, 0}, {EntryWidth, EntryHeight});
    browser->Display = &display;
    browser->ScrollWindowContents = &contents;
    engine::Button& refresh = widgets::Button(&display, "RefreshButton", "Refresh", {0, -Height / 2 + 30, 0}, {200, 44},
                                              [self] {
                                                  if (self) self->RefreshButtonHit();
                                              });
    browser->RefreshButton = refresh.gameObject();
    panel->Starter = &refresh;

    GameObject& joining = widgets::Box(&root, "Joining", {}, {Width, Height});
    widgets::Label(widgets::Box(&joining, "Text", {0, 40, 0}, {Width, 40}), "Joining...", FontSize + 4);
    widgets::Button(&joining, "Cancel", "Cancel", {0, -40, 0}, {200, 44}, [self] {
        if (self) self->CancelJoinButtonHit();
    });
    // Starts inactive because it has the full size of the list view and would lie over it.
    joining.SetActive(false);
    browser->Joining = &joining;

    GameObject& fail = widgets::Box(&root, "FailMessage", {0, 0, 0}, {Width - 40, 80});
    widgets::Fill(fail, engine::Color(0.3f, 0.02f, 0.02f, 0.95f));
    browser->FailTxt = &widgets::Label(widgets::Box(&fail, "Text", {}, {Width - 60, 80}), "", FontSize);
    fail.SetActive(false);
    browser->FailMessage = &fail;
}

}  // namespace

void CustomMatchBrowserScreen::Register() {
    // BuildBrowser gives the browser this same EntryTemplate name for its rows, so both templates
    // have to be registered before a browser fills its list.
    engine::Templates::Register(EntryTemplate, BuildEntry);
    engine::Templates::Register(Prefabs().MenuJoin, BuildBrowser);
}
