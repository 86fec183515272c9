/*
 * Builds the widgets for choosing a map: the list of maps, the panel of procedural options and the
 * menu that starts or hosts a match with them. MapList and ProceduralOptions attach their
 * component to the parent they are given and return it, so that the lobby screen and
 * BuildHostGamePanel can each wire it to their own buttons. The list makes its entries from the
 * template that BuildEntry fills. Much of the rest is navigation: links between controls are set
 * by hand, in both directions, so that the menus work without a pointer.
 */
#include "app/game/MapChoiceScreens.h"

#include <utility>
#include <vector>

#include "core/Constants.h"
#include "core/IntSliderSetTxt.h"
#include "core/Prefabs.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "frontend/menus/BigMenuItem.h"
#include "input/tweak/PanelWidgets.h"
#include "maps/MapMenuItem.h"
#include "maps/PCGMapOptionsUI.h"
#include "maps/PopulateDefaultMapsList.h"
#include "match/LocalMultiMulti.h"
#include "online/HostGameExtra.h"

namespace {

using engine::GameObject;

// Follows the list's own EntryHeight, so the two change together; the 4 taken off leave a gap
// between entries placed that far apart.
constexpr float EntryWidth = 380, EntryHeight = PopulateDefaultMapsList::EntryHeight - 4;
constexpr float RowHeight = 44, ControlWidth = 200, LabelWidth = 180;
constexpr int FontSize = 22;

// Lays out one entry of the map list and gives its MapMenuItem the picture, name and highlight to
// work with; the real name and picture are not known here.
void BuildEntry(GameObject& root) {
    root.AddComponent<engine::UIRect>()->size = {EntryWidth, EntryHeight};
    widgets::Fill(root, engine::Color(1, 1, 1, 0.35f), "Frame");
    auto* item = root.AddComponent<MapMenuItem>();
    // Opaque, so that the menus' backdrop (the characters and their balls) never shows through.
    widgets::Fill(widgets::Box(&root, "Backing", {}, {EntryWidth - 6, EntryHeight - 6}), engine::Color(0.03f, 0.035f, 0.06f, 1));
    // Like the backing, it is 6 smaller than the entry each way, which leaves 3 of the frame
    // visible on every side.
    GameObject& lit = widgets::Box(&root, "BG", {}, {EntryWidth - 6, EntryHeight - 6});
    item->BG = &widgets::Fill(lit, engine::Color(0.3f, 0.85f, 1.0f, 0.45f));
    item->MapPic = &widgets::Fill(widgets::Box(&root, "MapPic", {-EntryWidth / 2 + 40, 0, 0}, {64, 32}),
                                  engine::Color::white());
    // The picture ends at -118 and this box runs from -100 to 180, so a name starts clear of the
    // picture.
    GameObject& name = widgets::Box(&root, "MapName", {40, 0, 0}, {EntryWidth - 100, EntryHeight});
    item->MapName = &widgets::Label(name, "", FontSize, engine::TextAnchor::MiddleLeft);
    root.AddComponent<MapMenuItemHighlighter>()->Item = item;
}

// A label at the left of a row, the control to its right.
GameObject& OptionRow(GameObject& panel, const char* name, const std::string& text, int row) {
    // Row 0 is centred on the panel's own position and each further row lies 44 lower. Within the
    // 380 of the row, the label takes -190 to -10 and leaves -10 to 190 for the control.
    GameObject& line = widgets::Box(&panel, name, {0, -RowHeight * static_cast<float>(row), 0},
                                    {LabelWidth + ControlWidth, RowHeight - 6});
    widgets::Label(widgets::Box(&line, "Label", {-ControlWidth / 2, 0, 0}, {LabelWidth, RowHeight - 6}), text,
                   FontSize - 2, engine::TextAnchor::MiddleLeft);
    return line;
}

engine::Toggle* OptionToggle(GameObject& panel, const char* name, const std::string& text, int row) {
    GameObject& line = OptionRow(panel, name, text, row);
    engine::Toggle& toggle = widgets::Toggle(&line, "Toggle", {LabelWidth / 2, 0, 0}, {30, 30});
    // Switched on without a notification, so building the panel does not look like a choice by the
    // player.
    toggle.SetIsOnWithoutNotify(true);
    return &toggle;
}

engine::Slider* OptionSlider(GameObject& panel, const char* name, const std::string& text, int row, int min,
                             int max, int start) {
    GameObject& line = OptionRow(panel, name, text, row);
    // Runs from 0 to 140, shortened to leave room for the number, which takes 150 to 190.
    engine::Slider& slider = widgets::Slider(&line, "Slider", {LabelWidth / 2 - 20, 0, 0}, {ControlWidth - 60, 20});
    slider.minValue = static_cast<float>(min);
    slider.maxValue = static_cast<float>(max);
    slider.wholeNumbers = true;
    // Set after the range and whole numbers, so the start value is taken against the final limits,
    // and without telling listeners.
    slider.SetValueWithoutNotify(static_cast<float>(start));
    // Keeps the number beside the slider in step with its value.
    auto* shown = line.AddComponent<IntSliderSetTxt>();
    shown->Slider = &slider;
    shown->Text = &widgets::Label(widgets::Box(&line, "Value", {LabelWidth / 2 + ControlWidth / 2 - 20, 0, 0}, {40, 30}),
                                  "", FontSize - 2);
    return &slider;
}

// Links each control with the next one, down and back up. The first control's up and the last
// one's down are left for the caller.
void Column(const std::vector<engine::Selectable*>& controls) {
    // Written as i + 1 < size because size - 1 would wrap round to a huge number for an empty
    // list.
    for (std::size_t i = 0; i + 1 < controls.size(); ++i) {
        controls[i]->navigation.down = controls[i + 1];
        controls[i + 1]->navigation.up = controls[i];
    }
}

}  // namespace

// The component goes on the parent and the entries under the Content box. The caller may still set
// further fields, such as Beside, on the list it gets back.
PopulateDefaultMapsList& MapChoiceScreens::MapList(GameObject& parent, bool local) {
    GameObject& content = widgets::Box(&parent, "Content", {}, {EntryWidth, EntryHeight});
    auto* list = parent.AddComponent<PopulateDefaultMapsList>();
    list->Content = &content;
    list->MapItemTemplate = MapChoiceScreens::EntryTemplate;
    list->Local = local;
    // The local list also offers Random and Procedural; the lobby's list does without them.
    if (local) list->ExtraTypes = {DefaultMapType::Random, DefaultMapType::Procedural};
    return *list;
}

// Play (or the lobby's generate button) makes the map, so the panel has no button for that.
PCGMapOptionsUI& MapChoiceScreens::ProceduralOptions(GameObject& parent) {
    auto* pcg = parent.AddComponent<PCGMapOptionsUI>();
    // A child of the object that holds the component, so hiding the panel does not deactivate the
    // component's own object.
    GameObject& panel = widgets::Box(&parent, "OptionsUI", {}, {LabelWidth + ControlWidth, RowHeight});
    pcg->OptionsUI = &panel;
    // The sliders start from the generator's own defaults, so a change to those shows up here.
    const MapGenerationOptions defaults;
    pcg->SymX = OptionToggle(panel, "SymX", "Mirror left-right", 0);
    pcg->SymY = OptionToggle(panel, "SymY", "Mirror top-bottom", 1);
    pcg->Nodes = OptionSlider(panel, "Nodes", "Fuel nodes", 2, 0, 32, defaults.randomNodes);
    pcg->Walls = OptionSlider(panel, "Walls", "Weak walls", 3, 0, 32, defaults.walls);
    pcg->HomeNodes = OptionSlider(panel, "HomeNodes", "Home nodes", 4, 0, MapGenerator::MaxHomeNodes,
                                  defaults.homenodesPerPlayer);
    pcg->HomeNodeDist = OptionSlider(panel, "HomeNodeDist", "Home node distance", 5, 2, 5, defaults.homenodedistance);
    // In the order of the rows on screen, since Column links neighbours in this list.
    std::vector<engine::Selectable*> controls = {pcg->SymX.get(), pcg->SymY.get(),      pcg->Nodes.get(),
                                                 pcg->Walls.get(), pcg->HomeNodes.get(), pcg->HomeNodeDist.get()};
    const engine::Handle<PCGMapOptionsUI> self(pcg);
    // Takes row 6, at -264, right below the six options, and joins the column as its last control.
    controls.push_back(&widgets::Button(&panel, "Randomise", "Randomise", {0, -RowHeight * 6, 0}, {ControlWidth, 36},
                                        [self] {
                                            if (self) self->Randomise();
                                        }));
    Column(controls);
    // Hidden until something activates it; the component on the parent is there from the start.
    panel.SetActive(false);
    return *pcg;
}

namespace {

// Builds the menu with the maps on the left and the player count, the start button and the
// procedural options on the right.
void BuildHostGamePanel(GameObject& root) {
    root.AddComponent<engine::UIRect>()->size = {900, 460};
    auto* panel = root.AddComponent<BigMenuItem>();
    auto* menu = root.AddComponent<HostGameExtra>();
    // The menu plays the match here, unless the host/join/spectate menu opened it to host a lobby.
    menu->Local = !std::exchange(HostGameExtra::OpenForHosting, false);

    GameObject& maps = widgets::Box(&root, "Maps", {-230, 180, 0}, {EntryWidth, RowHeight});
    // True whichever way the menu was opened, so Random and Procedural are on offer for a hosted
    // lobby as well.
    PopulateDefaultMapsList& list = MapChoiceScreens::MapList(maps, true);

    GameObject& side = widgets::Box(&root, "Settings", {230, 180, 0}, {LabelWidth + ControlWidth, RowHeight});
    auto* counter = side.AddComponent<LocalMultiMulti>();
    counter->howManyText = &widgets::Label(widgets::Box(&side, "HowMany", {}, {120, RowHeight}), "", FontSize + 4);
    const engine::Handle<LocalMultiMulti> count(counter);
    engine::Button& fewer = widgets::Button(&side, "Decrease", "<", {-120, 0, 0}, {50, 36}, [count] {
        if (count) count->Decrease();
    });
    engine::Button& more = widgets::Button(&side, "Increase", ">", {120, 0, 0}, {50, 36}, [count] {
        if (count) count->Increase();
    });
    // The two count buttons lead to each other sideways and both lead down to the play button,
    // whose way up goes to the right-hand one.
    fewer.navigation.right = &more;
    more.navigation.left = &fewer;
    menu->MultiMulti = counter;

    const engine::Handle<HostGameExtra> self(menu);
    // The wording depends on menu->Local, which therefore has to be set before this.
    engine::Button& play = widgets::Button(&side, "HostButton",
                                           Constants::GetRandomString(menu->Local ? RandomStrings::Play : RandomStrings::Host),
                                           {0, -RowHeight * 1.5f, 0}, {ControlWidth, 40}, [self] {
                                               if (self) self->HostButtonPressed();
                                           });
    fewer.navigation.down = more.navigation.down = &play;
    play.navigation.up = &more;

    GameObject& options = widgets::Box(&side, "Procedural", {0, -RowHeight * 3, 0}, {LabelWidth + ControlWidth, RowHeight});
    PCGMapOptionsUI& pcg = MapChoiceScreens::ProceduralOptions(options);
    // Joins the play button to the top of the options column; Column left the first toggle's way
    // up open for this.
    play.navigation.down = pcg.SymX.get();
    if (engine::Toggle* first = pcg.SymX.get()) first->navigation.up = &play;
    menu->PcgOptions = &pcg;

    // Right from any map goes to the play button, left from it to the first map, which the
    // panel selects first.
    list.Beside = &play;
    // The first map is known only once the list has entries, so these links wait for the callback.
    // It holds handles because the panel or the button may be gone by then, and each is tested on
    // its own.
    list.WhenFilled = [handle = engine::Handle<BigMenuItem>(panel), play = engine::Handle<engine::Button>(&play)](
                          engine::Selectable* first) {
        if (engine::Button* button = play.get()) button->navigation.left = first;
        if (BigMenuItem* big = handle.get()) {
            big->Starter = first;
            big->Navigatetothis(first);
        }
    };
}

}  // namespace

// Both templates must be registered before a list or the host menu is made, as they are found by
// name. The lobby's map list depends on the entry template too.
void MapChoiceScreens::Register() {
    engine::Templates::Register(EntryTemplate, BuildEntry);
    engine::Templates::Register(Prefabs().ExtraHostGame, BuildHostGamePanel);
}

