/*
 * Builds event mode's objects in code. Register ties each template name to a builder, which
 * receives an empty root object, adds the components and fills in their handles. The builders meet
 * through those names: the wizard keeps the names of its steps and instantiates them later, and
 * the number step instantiates the number button. AddToMenuScene builds its objects directly,
 * without a template.
 */
#include "frontend/event/EventModeTemplates.h"

#include "core/Prefabs.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "frontend/event/EnterEventMode.h"
#include "frontend/event/EventModeChooser.h"
#include "frontend/event/EventModeLobby.h"
#include "frontend/event/EventModeSteps.h"
#include "input/tweak/PanelWidgets.h"

namespace {

using engine::GameObject;

// A gap of 52 leaves 8 between buttons 44 high, and equals EventModeNumPlayers::ButtonSpacing, so
// the rows of both kinds of step are spaced alike.
constexpr float ButtonWidth = 300, ButtonHeight = 44, RowGap = 52;
constexpr int FontSize = 24;

// Wraps a method as a button action. The action holds a handle instead of the bare pointer, so a
// press that comes after the component is gone does nothing.
template <class T>
std::function<void()> Call(T* target, void (T::*method)()) {
    return [handle = engine::Handle<T>(target), method] {
        if (T* self = handle.get()) (self->*method)();
    };
}

// Links the controls top to bottom without joining the ends. Testing i + 1 < size() keeps an empty
// list out of the loop, where size() - 1 would wrap round to a huge number.
void Column(const std::vector<engine::Selectable*>& controls) {
    for (std::size_t i = 0; i + 1 < controls.size(); ++i) {
        controls[i]->navigation.down = controls[i + 1];
        controls[i + 1]->navigation.up = controls[i];
    }
}

void BuildChooser(GameObject& root) {
    // The rest is placed relative to the root, so centring it centres the whole panel.
    root.transform().SetPosition({static_cast<float>(engine::Screen::width()) / 2,
                                  static_cast<float>(engine::Screen::height()) / 2, 0});
    // Gives 380 by 352. The title's centre lies at 130 and the five rows run from 78 down to -130,
    // which leaves 24 above the title's box and below the last button.
    root.AddComponent<engine::UIRect>()->size = {ButtonWidth + 80, RowGap * 6 + 40};
    // Over the menus, and catching the pointer so that nothing under it is clicked.
    widgets::Fill(root, engine::Color(0.02f, 0.03f, 0.08f, 0.92f), "Frame");
    // Added before the buttons because their actions need it as target. Its Buttons handle is
    // filled in only at the end.
    auto* chooser = root.AddComponent<EventModeChooser>();
    widgets::Label(widgets::Box(&root, "Title", {0, RowGap * 2.5f, 0}, {ButtonWidth, ButtonHeight}), "Event mode",
                   FontSize + 4);
    // One row per button, top to bottom; the first is also where the selection starts.
    const struct {
        const char* name;
        const char* text;
        void (EventModeChooser::*action)();
    } rows[] = {{"Normal", "Normal", &EventModeChooser::Normal},
                {"Classic", "Classic event mode", &EventModeChooser::ClassicEventMode},
                {"New", "New event mode", &EventModeChooser::NewEventMode},
                {"TestLobby", "Test event lobby", &EventModeChooser::TestEventLobby},
                {"Back", "Back", &EventModeChooser::Back}};
    std::vector<engine::Selectable*> buttons;
    float y = RowGap * 1.5f;
    for (const auto& row : rows) {
        buttons.push_back(&widgets::Button(&root, row.name, row.text, {0, y, 0}, {ButtonWidth, ButtonHeight},
                                           Call(chooser, row.action), FontSize - 2));
        y -= RowGap;
    }
    Column(buttons);
    // On an object the pointer never meets, so that a click beside the buttons presses none.
    auto* panel = engine::CreateGameObject("Keys", &root.transform())->AddComponent<BigMenuItem>();
    panel->Starter = buttons.front();
    chooser->Buttons = panel;
}

// The height y counts from the step's root, which the wizard places under its Canvas.
engine::Button& StepButton(GameObject& parent, const char* name, const char* text, float y,
                           std::function<void()> action) {
    return widgets::Button(&parent, name, text, {0, y, 0}, {ButtonWidth, ButtonHeight}, std::move(action), FontSize);
}

// The number component sits on the root and the pressable control on a child, which is why the
// step looks for the control with GetComponentInChildren. The text "1" holds until Init writes the
// real number.
void BuildNumberButton(GameObject& root) {
    root.AddComponent<engine::UIRect>()->size = {ButtonWidth / 2, ButtonHeight};
    auto* number = root.AddComponent<EventModeNumPlayersButton>();
    engine::Button& button = widgets::Button(&root, "Button", "1", {}, {ButtonWidth / 2, ButtonHeight},
                                             Call(number, &EventModeNumPlayersButton::ButtonPressed), FontSize);
    number->NumTxt = button.gameObject()->GetComponentInChildren<engine::Text>();
}

void BuildNumPlayersStep(GameObject& root) {
    auto* step = root.AddComponent<EventModeNumPlayers>();
    // Only the first button is made here. The step's Start adds the others, when it has counted
    // the pads, under this button's parent.
    GameObject* first = engine::Instantiate(EventModeTemplates::NumberButton, &root.transform());
    if (first) step->NumPlayersButton = first->GetComponent<EventModeNumPlayersButton>();
}

void BuildGameModeStep(GameObject& root) {
    auto* step = root.AddComponent<EventModeGameMode>();
    engine::Button& ffa = StepButton(root, "FFA", "Free for all", 0, Call(step, &EventModeGameMode::FFAPressed));
    engine::Button& teams = StepButton(root, "Teams", "Teams", -RowGap, Call(step, &EventModeGameMode::TeamsPressed));
    Column({&ffa, &teams});
    // The top button, so the selection starts on free-for-all when the mode is asked.
    step->ButtonOne = &ffa;
}

void BuildChooseMapStep(GameObject& root) {
    auto* step = root.AddComponent<EventModeChooseMap>();
    GameObject& maps = widgets::Box(&root, "Maps", {}, {400, PopulateDefaultMapsList::EntryHeight});
    auto* list = maps.AddComponent<PopulateDefaultMapsList>();
    list->Content = &widgets::Box(&maps, "Content", {}, {400, PopulateDefaultMapsList::EntryHeight});
    // Set here so that it is in place before the step's Start has the list spawn its entries.
    list->MapItemTemplate = EventModeTemplates::MapEntry;
    list->Event = true;
    step->MapsParent = list->Content.get();
    step->Populator = list;
}

void BuildWizard(GameObject& root) {
    root.AddComponent<engine::UIRect>()->size = {560, 460};
    auto* big = root.AddComponent<BigMenuItem>();
    auto* wizard = root.AddComponent<EventModeLobby>();
    wizard->BigMenu = big;
    wizard->Title = &widgets::Label(widgets::Box(&root, "Title", {0, 200, 0}, {540, 50}), "", FontSize + 8);
    // Six number buttons reach from 130 down to 130 - 5 * 52 = -130, so the lowest ends at -152,
    // above the back button's top edge at -198.
    wizard->Canvas = &widgets::Box(&root, "Canvas", {0, 130, 0}, {540, 40});
    // currentbit indexes this list, and each step relies on the answers of those before it, so the
    // order must stay.
    wizard->BitsPrefabs = {EventModeTemplates::NumPlayersStep, EventModeTemplates::GameModeStep,
                           EventModeTemplates::ChooseMapStep};
    // Pressed with the pointer (keys and pads back out of the menu as every panel does).
    wizard->BackButton =
        widgets::Button(&root, "BackButton", "Back", {0, -220, 0}, {ButtonWidth / 2, ButtonHeight},
                        Call(wizard, &EventModeLobby::PreviousBit), FontSize - 2)
            .gameObject();
}

}  // namespace

void EventModeTemplates::Register() {
    engine::Templates::Register(Prefabs().SwitchEventMode, BuildChooser);
    engine::Templates::Register(Prefabs().EventModeLobby, BuildWizard);
    engine::Templates::Register(NumberButton, BuildNumberButton);
    engine::Templates::Register(NumPlayersStep, BuildNumPlayersStep);
    engine::Templates::Register(GameModeStep, BuildGameModeStep);
    engine::Templates::Register(ChooseMapStep, BuildChooseMapStep);
}

void EventModeTemplates::AddToMenuScene() {
    GameObject* object = engine::CreateGameObject("EnterEventMode");
    auto* enter = object->AddComponent<EnterEventMode>();
    // With no parent the position is that of the screen itself: 24 below the top edge, near the
    // left. The label is an object apart from the one that watches the keys, so hiding it leaves
    // the keys working.
    GameObject& label = widgets::Box(nullptr, "EventModeText", {110, static_cast<float>(engine::Screen::height()) - 24, 0},
                                     {200, 30});
    widgets::Label(label, "EVENT MODE", 20).color = engine::Color(1, 0.8f, 0.2f, 1);
    // Hidden until EnterEventMode::Start sets it from the flag.
    label.SetActive(false);
    enter->EventModeText = &label;
}
