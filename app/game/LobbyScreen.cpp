/*
 * Builds the lobby menu in code and registers it, with its chat line, as engine templates.
 * BuildLobby puts the Lobby component on the root first, because HostControls writes the map list
 * and the procedural options into its fields and the buttons call back into it. MembersAndChat
 * fills the right column from top to bottom, each box placed from the height of those above it.
 * Positions are measured from the centre of the parent box, with y upwards. Button callbacks hold
 * handles and test them, so a press after the component has gone does nothing.
 */
#include "app/game/LobbyScreen.h"

#include "app/game/LobbyAvatars.h"
#include "app/game/LobbyPlayerAvatar.h"
#include "app/game/MapChoiceScreens.h"
#include "core/Constants.h"
#include "core/Prefabs.h"
#include "editor/MapDisplayArea.h"
#include "engine/AudioSource.h"
#include "engine/Templates.h"
#include "frontend/LobbyColours.h"
#include "frontend/menus/BigMenuItem.h"
#include "frontend/music/MusicClips.h"
#include "input/tweak/PanelWidgets.h"
#include "maps/PCGMapOptionsUI.h"
#include "maps/PopulateDefaultMapsList.h"
#include "match/GameOptionsPanel.h"
#include "match/ReleaseReportingSlider.h"
#include "online/Lobby.h"
#include "online/LobbyChat.h"
#include "online/LobbyMembers.h"
#include "online/TextChat.h"

namespace {

using engine::GameObject;

constexpr float Width = 1240, Height = 680;
constexpr float ColumnWidth = 340, RowHeight = 30;
// Gives -440 and 440: each column is 340 wide and ends 10 short of the screen's edge at 620.
constexpr float LeftX = -Width / 2 + ColumnWidth / 2 + 10, RightX = Width / 2 - ColumnWidth / 2 - 10;
constexpr int FontSize = 20;
constexpr int ChatRows = 6;
// Shared by Register and the chat window, which must name the same template.
constexpr const char* ChatLineTemplate = "LobbyChatLine";

// A line is as wide as the chat's content box, 16 less than the column, and starts out empty.
void BuildChatLine(GameObject& line) {
    line.AddComponent<engine::UIRect>()->size = {ColumnWidth - 16, RowHeight};
    widgets::Label(line, "", FontSize - 2, engine::TextAnchor::UpperLeft);
}

const engine::Color Backing(0.03f, 0.035f, 0.06f, 0.85f);

// Text rows one under the other, the first at the top of the box.
std::vector<engine::Handle<engine::Text>> Rows(GameObject& box, int count, float height) {
    std::vector<engine::Handle<engine::Text>> rows;
    for (int i = 0; i < count; ++i) {
        // Centres the row half a row below its top edge: in a box 240 high the first lies at 120 -
        // 15 = 105, the next at 75 and the eighth at -105. The box must be at least count rows
        // high, or the last ones hang out below.
        GameObject& row = widgets::Box(&box, "Row", {0, height / 2 - RowHeight * (static_cast<float>(i) + 0.5f), 0},
                                       {ColumnWidth - 16, RowHeight});
        rows.emplace_back(&widgets::Label(row, "", FontSize - 2, engine::TextAnchor::MiddleLeft));
    }
    return rows;
}

// Builds the left column for the host and hands its parts to the lobby, which must already exist.
GameObject& HostControls(GameObject& root, Lobby& lobby) {
    GameObject& host = widgets::Box(&root, "HostControls", {LeftX, 0, 0}, {ColumnWidth, Height});
    const engine::Handle<Lobby> self(&lobby);
    const std::pair<const char*, MapTabs> tabs[] = {
        {"Maps", MapTabs::Default}, {"Generated", MapTabs::Procedural}, {"Custom", MapTabs::Custom}};
    // The three tabs are centred at about -113, 0 and 113, a third of the column apart, with 8
    // between neighbours.
    float x = -ColumnWidth / 3;
    for (const auto& [label, tab] : tabs) {
        // The callback keeps its own copy of tab, since the array it came from is gone by the time
        // the button is pressed.
        widgets::Button(&host, label, label, {x, Height / 2 - 30, 0}, {ColumnWidth / 3 - 8, 40}, [self, tab = tab] {
            if (self) self->TabPressed(tab);
        });
        x += ColumnWidth / 3;
    }
    GameObject& maps = widgets::Box(&host, "Maps", {0, Height / 2 - 90, 0}, {ColumnWidth, RowHeight});
    lobby.MapScrollView = &maps;
    // False leaves Random and Procedural out of the list; here the Generated tab stands for the
    // procedural map.
    lobby.MapList = &MapChoiceScreens::MapList(maps, false);
    // Lies at the same place as the map list, so the two would overlap if shown together;
    // ProceduralOptions leaves its panel inactive at first.
    GameObject& procedural = widgets::Box(&host, "Procedural", {0, Height / 2 - 90, 0}, {ColumnWidth, RowHeight});
    PCGMapOptionsUI& pcg = MapChoiceScreens::ProceduralOptions(procedural);
    lobby.PcgOptions = &pcg;
    // As a child of the options panel, the button appears and disappears with it. Its offset is
    // seven rows of 44, the RowHeight of MapChoiceScreens.cpp: rows 0 to 5 hold the options and
    // row 6 the Randomise button. A new option there must move this one down too.
    if (GameObject* options = pcg.OptionsUI.get())
        widgets::Button(options, "Generate", "Generate", {0, -44 * 7, 0}, {200, 36}, [self] {
            if (self) self->MapSelected(DefaultMapType::Procedural, false, nullptr);
        });
    return host;
}

GameObject& ClientControls(GameObject& root) {
    GameObject& client = widgets::Box(&root, "ClientControls", {LeftX, Height / 2 - 30, 0}, {ColumnWidth, 40});
    widgets::Fill(client, Backing);
    widgets::Label(client, "The host picks the map and the seats", FontSize);
    // It covers the place of the host's tabs, so it starts hidden while the host's controls start
    // visible.
    client.SetActive(false);
    return client;
}

// The match options of the lobby's map, from top down: the host changes them, a member sees
// the host's values (the panel makes its controls read-only there).
void MatchOptions(GameObject& side, float top) {
    constexpr float OptionRow = 27, TitleRow = 26, ValueX = ColumnWidth / 2 - 26;
    // One title row, the option rows and 6 to spare; the panel grows with GameOptionsPanel::Rows.
    constexpr float height = TitleRow + OptionRow * GameOptionsPanel::Rows + 6;
    GameObject& panel = widgets::Box(&side, "MatchOptions", {0, top - height / 2, 0}, {ColumnWidth, height});
    widgets::Fill(panel, Backing);
    widgets::Label(widgets::Box(&panel, "Title", {0, height / 2 - TitleRow / 2, 0}, {ColumnWidth - 16, TitleRow}),
                   "Match options", FontSize - 2);
    // Row 0 is centred 26 + 13.5 = 39.5 below the panel's top, and each further row 27 lower.
    const auto rowY = [](int row) { return height / 2 - TitleRow - OptionRow * (static_cast<float>(row) + 0.5f); };
    const auto name = [&panel](const std::string& label, float y) {
        // Wide enough for the longest name; the slider row's name is short.
        widgets::Label(widgets::Box(&panel, "Name", {-40, y, 0}, {ColumnWidth - 96, OptionRow}), label, FontSize - 2,
                       engine::TextAnchor::MiddleLeft);
    };
    // Build decides which rows there are and their order; the two functions only make the widgets
    // for a given row. They refer to locals of this function, so Build has to call them before it
    // returns and must not keep them.
    GameOptionsPanel::Build(
        panel,
        {.Slider =
             [&](const std::string& label, int row) -> GameOptionsPanel::SliderRow {
                 const float y = rowY(row);
                 name(label, y);
                 // Spans -10 to 110, to the left of the number at 144. The name's box reaches 82,
                 // hence the need for a short name in this row.
                 auto& slider = widgets::Slider<ReleaseReportingSlider>(&panel, "MaxZaptorSize", {50, y, 0}, {120, 16});
                 slider.wholeNumbers = true;
                 GameObject& number = widgets::Box(&panel, "Value", {ValueX, y, 0}, {30, OptionRow});
                 return {slider, widgets::Label(number, "", FontSize - 2)};
             },
         .Toggle = [&](const std::string& label, int row) -> engine::Toggle& {
             const float y = rowY(row);
             name(label, y);
             return widgets::Toggle(&panel, label.c_str(), {ValueX, y, 0}, {22, 22});
         }});
}

void MembersAndChat(GameObject& root) {
    // Shared by the member list and the chat, so that a player has the same colour in both.
    const auto colourOf = [](int playernum) { return LobbyColours::HighLightColorFromPlayerNum(playernum); };
    GameObject& side = widgets::Box(&root, "Side", {RightX, 0, 0}, {ColumnWidth, Height});
    // Opaque, so that the menus' backdrop (the characters and their balls) never shows behind the chat.
    widgets::Fill(side, engine::Color(Backing.r, Backing.g, Backing.b, 1));

    constexpr int MemberRows = 8;
    const float membersHeight = RowHeight * MemberRows;
    GameObject& members = widgets::Box(&side, "Members", {0, Height / 2 - membersHeight / 2, 0},
                                       {ColumnWidth, membersHeight});
    widgets::Fill(members, Backing);
    auto* list = members.AddComponent<LobbyMembers>();
    list->Rows = Rows(members, MemberRows, membersHeight);
    list->ColourOf = colourOf;

    const float chatHeight = RowHeight * ChatRows;
    // With 340 as the column's top and 240 for the members, the chat starts at 90 and ends at -90.
    const float chatTop = Height / 2 - membersHeight - 10;
    GameObject& chat = widgets::Box(&side, "Chat", {0, chatTop - chatHeight / 2, 0}, {ColumnWidth, chatHeight});
    widgets::Fill(chat, Backing);
    auto* window = chat.AddComponent<TextChat>();
    auto* scroll = chat.AddComponent<engine::ScrollView>();
    GameObject& content = widgets::Box(&chat, "Lines", {}, {ColumnWidth - 16, 0});
    // The pivot is on the top edge, so the content, which starts with no height, extends downwards
    // as it grows.
    content.GetComponent<engine::UIRect>()->pivot = {0.5f, 1};
    scroll->content = &content;
    window->LineTemplate = ChatLineTemplate;
    window->TextParent = &content;
    window->scrollRect = scroll;
    window->ColourOf = colourOf;
    auto* beep = chat.AddComponent<engine::AudioSource>();
    beep->clip = MusicClips::Get(MusicClips::Select);
    window->TinyBeep = beep;

    GameObject& input = widgets::Box(&side, "ChatInput", {0, chatTop - chatHeight - 24, 0}, {ColumnWidth, 36});
    widgets::Fill(input, engine::Color(1, 1, 1, 0.15f));
    auto* field = input.AddComponent<engine::InputField>();
    // The cast comes before the subtraction, which is therefore signed. A typed line stays 40
    // characters short of MaxLineLength, which has to be greater than 40 for this to be a limit.
    field->characterLimit = static_cast<int>(LobbyChat::MaxLineLength) - 40;
    window->Input = field;
    GameObject& shown = widgets::Box(&input, "Text", {}, {ColumnWidth - 16, 36});
    window->InputShown = &widgets::Label(shown, "", FontSize - 2, engine::TextAnchor::MiddleLeft);
    input.AddComponent<SelectChat>()->ChatInputField = field;
    // The options start at -142 and the ready button's top edge is at -288, which leaves 146. Four
    // option rows take 26 + 108 + 6 = 140; a fifth would run into the button.
    MatchOptions(side, chatTop - chatHeight - 52);

    // The component sits on the column and not on the button, so the button's callback reaches it
    // through a handle.
    auto* ready = side.AddComponent<ReadyButton>();
    const engine::Handle<ReadyButton> readyButton(ready);
    engine::Button& press = widgets::Button(&side, "ReadyButton", Constants::GetRandomString(RandomStrings::Ready),
                                            {-ColumnWidth / 4, -Height / 2 + 30, 0}, {ColumnWidth / 2 - 10, 44},
                                            [readyButton] {
                                                if (readyButton) readyButton->ButtonHit();
                                            });
    // Gives the component the button's own label, so that it can change the wording.
    if (engine::Text* label = press.GetComponentInChildren<engine::Text>()) ready->ReadyLaunchButtonText = label;
}

// Between the two columns: the map camera draws the preview with its seats and avatars here.
void PreviewArea(GameObject& root) {
    // Its width is 1240 - 680 - 60 = 500, leaving 20 between the preview and each column.
    GameObject& area = widgets::Box(&root, "MapDisplayArea", {0, 0, 0}, {Width - 2 * ColumnWidth - 60, Height});
    area.AddComponent<MapDisplayArea>();
}

void BuildLobby(GameObject& root) {
    root.AddComponent<engine::UIRect>()->size = {Width, Height};
    auto* panel = root.AddComponent<BigMenuItem>();
    auto* lobby = root.AddComponent<Lobby>();
    PreviewArea(root);
    root.AddComponent<LobbyAvatars>();
    lobby->HostControls = {&HostControls(root, *lobby)};
    lobby->ClientControls = {&ClientControls(root)};
    MembersAndChat(root);
    const engine::Handle<Lobby> self(lobby);
    // Shares a line with the ready button: that one is centred at 355 on the screen and this one
    // at 525, each 160 wide, with 10 between them.
    engine::Button& back = widgets::Button(&root, "BackButton", Constants::GetRandomString(RandomStrings::Back),
                                           {RightX + ColumnWidth / 4, -Height / 2 + 30, 0},
                                           {ColumnWidth / 2 - 10, 44}, [self] {
                                               if (self) self->BackButtonPressed();
                                           });
    // The button the panel selects first.
    panel->Starter = &back;
}

}  // namespace

// Has to run before the lobby menu is opened, since the menu and its chat lines are made from
// these templates by name.
void LobbyScreen::Register() {
    engine::Templates::Register(Prefabs().LobbyMenu, BuildLobby);
    engine::Templates::Register(ChatLineTemplate, BuildChatLine);
    LobbyPlayerAvatar::Register();
}
