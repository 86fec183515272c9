/*
 * Builds the pop-up message, the screen blocker, the thanks pages and the links page in code, each
 * with a function that fills a root object. Register ties those functions to template names.
 * Shared helpers give the pages their panel, Back button and scrolling list, and the page builders
 * hand the list's content object to the component that uses it. Rows and log texts are templates
 * of their own, instantiated by name inside the pages.
 */
#include "frontend/credits/CreditsTemplates.h"

#include "core/Constants.h"
#include "core/Prefabs.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "frontend/credits/FeatureList.h"
#include "frontend/credits/Popups.h"
#include "frontend/credits/ScrollList.h"
#include "frontend/credits/Thanks.h"
#include "frontend/debug/LogWriter.h"
#include "input/tweak/PanelWidgets.h"

namespace {

using engine::GameObject;
using widgets::Box;
using widgets::Label;

const engine::Color PanelColour(0.05f, 0.07f, 0.14f, 0.94f);
constexpr float Width = 900;
constexpr float Height = 620;

// Works in pixels from the current screen size, so a panel is centred for the size at the moment
// it is built.
engine::Vector3 ScreenCentre() {
    return {static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2, 0};
}

void Panel(GameObject& root) {
    root.transform().SetPosition(ScreenCentre());
    root.AddComponent<engine::UIRect>()->size = {Width, Height};
    widgets::Fill(root, PanelColour);
}

// P is the page's own component type, so BackButtonPressed resolves without a shared base class.
// The page comes back as the result, which lets a builder add it and keep it in one expression.
template <class P>
P& BackButton(GameObject& root, P& panel) {
    const engine::Handle<P> self(&panel);
    widgets::Button(&root, "Back", Constants::GetRandomString(RandomStrings::Back), {0, -Height / 2 + 40, 0}, {200, 44},
                    [self] {
                        if (P* shown = self.get()) shown->BackButtonPressed();
                    }, 24);
    return panel;
}

ScrollList& List(GameObject& root, engine::Vector3 at, float height) {
    GameObject& window = Box(&root, "List", at, {Width - 80, height});
    auto* list = window.AddComponent<ScrollList>();
    list->WindowHeight = height;
    // Content starts at the window's top edge, half the height above its centre: 210 for the 420
    // high log list.
    list->Content = &Box(&window, "Content", {0, height / 2, 0}, {Width - 80, 1});
    return *list;
}

void BuildPopup(GameObject& root) {
    root.transform().SetPosition({ScreenCentre().x, static_cast<float>(engine::Screen::height()) - 120, 0});
    root.AddComponent<engine::UIRect>()->size = {700, 70};
    // A message lets the pointer through to whatever is under it, unlike the blocker below.
    widgets::Fill(root, engine::Color(0.1f, 0.12f, 0.2f, 0.92f)).raycastTarget = false;
    root.AddComponent<UIMessagePopup>()->MessageText = &Label(Box(&root, "Text", {}, {680, 60}), "", 26);
}

void BuildBlocker(GameObject& root) {
    root.transform().SetPosition(ScreenCentre());
    // Twice the screen in each direction, so it reaches half a screen past every edge: on a 1920
    // wide screen it is 3840 wide, 960 over on both sides.
    root.AddComponent<engine::UIRect>()->size = {static_cast<float>(engine::Screen::width()) * 2,
                                                 static_cast<float>(engine::Screen::height()) * 2};
    widgets::Fill(root, engine::Color(0, 0, 0, 0.75f));
    // Catches the pointer so nothing below it can be pressed.
    root.AddComponent<engine::PointerTarget>();
    root.AddComponent<BlockerCanvas>()->MessageDisplay = &Label(Box(&root, "Text", {}, {900, 100}), "", 34);
}

void BuildThankRow(GameObject& root) {
    root.AddComponent<engine::UIRect>()->size = {Width - 80, 44};
    auto* row = root.AddComponent<OneThankRow>();
    row->Name = &Label(Box(&root, "Name", {0, 9, 0}, {Width - 80, 24}), "", 22);
    row->Description = &Label(Box(&root, "Description", {0, -12, 0}, {Width - 80, 18}), "", 15);
}

void BuildLogText(GameObject& root, int size) {
    root.AddComponent<engine::UIRect>()->size = {Width - 80, 30};
    // The text box has no width and sits at the row's left edge, -(900 - 80) / 2 = -410, so
    // left-aligned text starts there.
    Label(Box(&root, "Text", {-(Width - 80) / 2, 0, 0}, {0, 30}), "", size, engine::TextAnchor::MiddleLeft);
}

// The thanks page: a word of thanks, and what changed in each build.
void BuildThanks(GameObject& root) {
    Panel(root);
    BackButton(root, *root.AddComponent<ThanksMenu>());
    Label(Box(&root, "Thanks", {0, Height / 2 - 50, 0}, {Width, 50}),
          "Thank you for playing, and for helping us make the game!", 26);
    ScrollList& log = List(root, {0, 10, 0}, 420);
    auto* writer = root.AddComponent<LogWriter>();
    // The page holds its own originals of the two log texts, hidden just below so that they do not
    // show as stray lines.
    writer->Title = engine::Instantiate(CreditsTemplates::LogTitle, &root.transform());
    writer->Points = engine::Instantiate(CreditsTemplates::LogPoints, &root.transform());
    for (const auto& original : {writer->Title, writer->Points}) original->SetActive(false);
    writer->Content = log.Content;
}

void BuildThanksPeople(GameObject& root) {
    Panel(root);
    auto& page = BackButton(root, *root.AddComponent<ThanksPeopleMenu>());
    ScrollList& list = List(root, {0, 30, 0}, 480);
    page.ContentParent = list.Content;
    page.OneThankGob = engine::Instantiate(CreditsTemplates::ThankRow, &list.Content->transform());
}

void BuildLinks(GameObject& root) {
    Panel(root);
    auto& page = BackButton(root, *root.AddComponent<KickStarterMenuUI>());
    const engine::Handle<KickStarterMenuUI> self(&page);
    auto link = [&](const char* text, float x, void (KickStarterMenuUI::*pressed)()) {
        // The inner lambda copies self and pressed because it runs after this function has
        // returned; only the outer one, used up before then, may capture by reference.
        widgets::Button(&root, "Link", text, {x, Height / 2 - 60, 0}, {260, 50}, [self, pressed] {
            if (KickStarterMenuUI* shown = self.get()) (shown->*pressed)();
        }, 22);
    };
    link("Backers", -290, &KickStarterMenuUI::KickStarterPressed);
    link("Store", 0, &KickStarterMenuUI::ItchPressed);
    link("Second store", 290, &KickStarterMenuUI::GamejoltPressed);
    auto* features = root.AddComponent<PopulateFeatureList>();
    features->Display = &Label(Box(&root, "Features", {0, -10, 0}, {Width - 80, 420}), "", 18);
}

}  // namespace

void CreditsTemplates::Register() {
    const Prefabs names;
    engine::Templates::Register(names.UIPopupMessage, BuildPopup);
    engine::Templates::Register(names.BlockerCanvas, BuildBlocker);
    engine::Templates::Register(names.Thanks, BuildThanks);
    engine::Templates::Register(names.ThanksPeople, BuildThanksPeople);
    engine::Templates::Register(names.MenuKickstarter, BuildLinks);
    engine::Templates::Register(ThankRow, BuildThankRow);
    // Titles and points share one builder and differ only in font size; the lambda supplies it,
    // since a registered builder takes just the root.
    engine::Templates::Register(LogTitle, [](GameObject& root) { BuildLogText(root, 24); });
    engine::Templates::Register(LogPoints, [](GameObject& root) { BuildLogText(root, 16); });
}
