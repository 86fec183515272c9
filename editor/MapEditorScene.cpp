/*
 * Assembles the whole editor scene in code: Register hands Build to the scene manager under the
 * map-maker scene's name, and Build makes the objects group by group. The selection state comes
 * first, then the camera, event handling and ground, and the mouse controls and on-screen panels
 * last. Panels that open on demand are built here once, switched off, and passed to the component
 * that uses them. Callbacks reach their targets through a handle, a static Instance or a static
 * function, so no button keeps a raw pointer to a scene object.
 */
#include "editor/MapEditorScene.h"

#include <string>

#include "core/Constants.h"
#include "core/PersistentObject.h"
#include "editor/DragHandle.h"
#include "editor/EditorKeys.h"
#include "editor/EditorEnums.h"
#include "editor/EditorLook.h"
#include "editor/EditorUI.h"
#include "editor/GameOptionsButton.h"
#include "editor/LoadMapButton.h"
#include "editor/LobbyMapParent.h"
#include "editor/MapEditorIcon.h"
#include "editor/MapEditorSceneManager.h"
#include "editor/MapMakerCopyElement.h"
#include "editor/MapMakerElement.h"
#include "editor/MapMakerElementInfoBox.h"
#include "editor/MapMakinMouseControls.h"
#include "editor/NumKeysForTeam.h"
#include "editor/PlayTest.h"
#include "editor/SaveMapButton.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/RendererLines.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/UIElements.h"
#include "engine/UIEventSystem.h"
#include "engine/UISelectables.h"
#include "engine/World.h"
#include "match/CameraManager.h"
#include "match/FreeCamera.h"
#include "match/GameOptionsManager.h"
#include "match/GameOptionsPanel.h"
#include "match/ReleaseReportingSlider.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using Mode = MapEditorToolMode;

// The grid is drawn over this many cells around the default arena.
constexpr int kGridFrom = -16;
// Both ends are inclusive: the loop in BuildBackground runs from -16 to 32, which makes 49 passes
// with one column line and one row line in each.
constexpr int kGridTo = 32;

// Read from the screen whenever it is called, but the layout below uses it only while building, so
// panel positions are fixed at the size the screen has at that moment.
float Width() {
    return static_cast<float>(engine::Screen::width());
}

float Height() {
    return static_cast<float>(engine::Screen::height());
}

// The key-driven movement takes its pause condition from EditorKeys, so the camera follows the
// editor's idea of when editing is paused instead of keeping its own.
void BuildCamera() {
    GameObject* camera = engine::CreateGameObject("Main Camera");
    camera->transform().SetPosition({8, 5, -10});
    auto* cam = camera->AddComponent<engine::Camera>();
    cam->orthographicSize = 7.5f;
    cam->backgroundColor = Color(0.03f, 0.04f, 0.09f, 1);
    camera->AddComponent<MoveCameraWithKeys>()->Paused = EditorKeys::EditingPaused;
    engine::CreateGameObject("CameraManager")->AddComponent<CameraManager>();
}

// The background: an element behind everything, so clicks and painting find the ground.
void BuildBackground() {
    GameObject* root = engine::CreateGameObject("BGGrid");
    GameObject* own = engine::CreateGameObject("Element", &root->transform());
    // The element sits on a child object, with the grid lines as its siblings under the same root.
    // BGGrid is a mode without a palette button; it marks the ground itself.
    own->AddComponent<MapMakerElement>()->WhatAmI = Mode::BGGrid;
    for (int i = kGridFrom; i <= kGridTo; ++i) {
        // The half-unit shift puts lines between cells, so that whole coordinates are cell
        // centres: i = 0 gives -0.5 and i = 1 gives 0.5, the two sides of cell 0.
        const float at = static_cast<float>(i) - 0.5f, from = kGridFrom - 0.5f, to = kGridTo + 0.5f;
        for (bool column : {true, false}) {
            auto* line = engine::CreateGameObject("GridLine", &root->transform())->AddComponent<engine::LineRenderer>();
            // Depth 8 is further from the camera at -10 than the elements, which are placed at
            // depth 0.
            line->positions = column ? std::vector<Vector3>{{at, from, 8}, {at, to, 8}}
                                     : std::vector<Vector3>{{from, at, 8}, {to, at, 8}};
            line->startColor = line->endColor = Color(0.3f, 0.35f, 0.5f, 0.35f);
            line->startWidth = line->endWidth = 0.03f;
            line->sortingLayerName = "BG";
        }
    }
}

// The mouse controls and the selection box share one object, while the box's graphic is an object
// of its own. That lets the graphic be switched off without switching off the components that
// handle input.
void BuildMouse() {
    GameObject* controls = engine::CreateGameObject("MapMakinMouseControls");
    auto* mouse = controls->AddComponent<MapMakinMouseControls>();
    auto* box = controls->AddComponent<SelectionBox>();
    mouse->_SelectionBox = box;
    GameObject* gfx = engine::CreateGameObject("SelectionBoxGFX");
    auto* ren = gfx->AddComponent<engine::SpriteRenderer>();
    ren->sprite = "Square";
    // An alpha of 0.25 keeps the elements under the box visible although it is drawn in the
    // "ontop" layer.
    ren->color = Color(0.6f, 0.9f, 1, 0.25f);
    ren->sortingLayerName = "ontop";
    ren->sortingOrder = 60;
    gfx->SetActive(false);
    box->SelectionBoxGFX = gfx;
    controls->AddComponent<NumKeysForTeam>();
    controls->AddComponent<MapMakerCopyElement>();
    controls->AddComponent<DeleteElement>();
}

// One palette entry: the tool a button chooses and the text beneath its picture.
struct Tool {
    Mode mode;
    const char* label;
};

// The table's order is the order on screen, from top to bottom. Modes left out have no button:
// Copy is entered through MapMakerCopyElement, and BGGrid belongs to the background.
constexpr Tool kTools[] = {{Mode::Select, "Select"},       {Mode::Volume, "Volume"},
                           {Mode::Base, "Base"},           {Mode::Block, "Block"},
                           {Mode::Pipe, "Pipe"},           {Mode::PowerNode, "Fuel node"},
                           {Mode::SpawnZone, "Spawn"},     {Mode::ExclusionZone, "Exclusion"},
                           {Mode::Trigger, "Trigger"}};

// Lays the buttons out downwards from 60 below the top edge. Each is 60 high and the step is 70,
// which leaves a gap of 10; the ninth and last is centred 60 + 8 * 70 = 620 below the top.
void BuildPalette() {
    // Ordered by the index GetImage returns, not by kTools: Block is the fourth tool in the table
    // but uses index 4, "Square". Reordering this list changes which picture belongs to which
    // tool.
    const std::array<std::string, 7> pictures = {"Frame", "Diamond", "Pipe", "Circle", "Square", "Ring", "Triangle"};
    const float x = 60;
    float y = Height() - 60;
    GameObject* palette = EditorUI::Panel("Palette", {x, Height() / 2, 0}, {112, Height()});
    for (const Tool& tool : kTools) {
        GameObject* object = EditorUI::Box(std::string("Icon") + tool.label, {x, y, 0}, {100, 60}, palette);
        auto* icon = object->AddComponent<MapEditorIcon>();
        icon->WhatAmIButtonFor = tool.mode;
        icon->ButtonImages = pictures;
        auto* outline = object->AddComponent<engine::Image>();
        outline->sprite = "Frame";
        icon->OutlineBG = outline;
        // Runs after OutlineBG is set, because deselecting recolours that outline. Every button
        // therefore starts unlit.
        icon->DeSelect();
        GameObject* picture = EditorUI::Box("Picture", {x, y + 8, 0}, {28, 28}, object);
        auto* image = picture->AddComponent<engine::Image>();
        // A starting picture for every button; Select and Trigger have no index in ButtonImages.
        image->sprite = "Dot";
        // Keeps the picture from catching the pointer, so a click on it still reaches the button
        // behind.
        image->raycastTarget = false;
        icon->ButtonImage = image;
        EditorUI::Label(*EditorUI::Box("Label", {x, y - 19, 0}, {100, 18}, object), tool.label, 14);
        // The callback captures a handle and tests it when clicked, so a press after the icon is
        // destroyed does nothing.
        engine::Handle<MapEditorIcon> self(icon);
        object->AddComponent<engine::Button>()->onClick.AddListener([self] {
            if (MapEditorIcon* me = self.get()) me->IAmPressed();
        });
        y -= 70;
    }
}

// The component lives on a separate holder because the panel starts inactive and is shown and
// hidden. The panel is 280 wide and centred 150 from the right edge, so it ends 10 short of it.
void BuildInfoBox() {
    GameObject* holder = engine::CreateGameObject("MapMakerElementInfoBox");
    auto* box = holder->AddComponent<MapMakerElementInfoBox>();
    GameObject* panel = EditorUI::Panel("InfoBox", {Width() - 150, Height() - 200, 0}, {280, 360});
    panel->SetActive(false);
    box->InfoBox = panel;
}

// GameOptionsPanel::Build decides which rows exist and asks the two callbacks for the widgets;
// this function only decides where they go and how they look. BuildCommands later fetches the
// GameOptionsManager from the returned panel.
GameObject* BuildOptionsPanel() {
    GameObject* panel = EditorUI::Panel("GameOptions", {Width() / 2, Height() / 2 + 40, 0}, {420, 260});
    const float x = Width() / 2, top = Height() / 2 + 130;
    EditorUI::Label(*EditorUI::Box("Title", {x, top, 0}, {400, 30}, panel), "Match options of this map", 20);
    // Row 0 lies 50 below the title and each further row 40 lower: with the title at 530, rows 0,
    // 1 and 2 are at 480, 440 and 400.
    const auto rowY = [top](int row) { return top - 50 - 40 * static_cast<float>(row); };
    const auto name = [&](const std::string& label, float y) {
        EditorUI::Label(*EditorUI::Box("Name", {x - 110, y, 0}, {160, 30}, panel), label, 16, false);
    };
    GameOptionsPanel::Build(
        *panel, {.Slider =
                     [&](const std::string& label, int row) -> GameOptionsPanel::SliderRow {
                         const float y = rowY(row);
                         GameObject* size = EditorUI::Box("MaxZaptorSize", {x + 60, y, 0}, {180, 30}, panel);
                         name(label, y);
                         // The row holds references to the slider and to its value text, which
                         // starts empty.
                         return {*size->AddComponent<ReleaseReportingSlider>(),
                                 *EditorUI::Label(*EditorUI::Box("Value", {x + 170, y, 0}, {40, 30}, panel), "", 16)};
                     },
                 .Toggle =
                     [&](const std::string& label, int row) -> engine::Toggle& {
                         const float y = rowY(row);
                         GameObject* box = EditorUI::Box(label, {x + 60, y, 0}, {30, 30}, panel);
                         box->AddComponent<engine::Image>()->sprite = "Frame";
                         name(label, y);
                         return *box->AddComponent<engine::Toggle>();
                     }});
    panel->SetActive(false);
    return panel;
}

// Puts the command components on one object and wires them to their panels before making the
// buttons, since the button callbacks need handles to those components.
void BuildCommands() {
    GameObject* commands = engine::CreateGameObject("Commands");
    auto* save = commands->AddComponent<SaveMapButton>();
    auto* load = commands->AddComponent<LoadMapButton>();
    load->_SaveMapButton = save;
    auto* options = commands->AddComponent<GameOptionsButton>();
    // Depends on BuildOptionsPanel having put a GameOptionsManager on the panel itself, since
    // GetComponent looks on that object.
    options->GameOptionsMan = BuildOptionsPanel()->GetComponent<GameOptionsManager>();
    GameObject* list = EditorUI::Panel("MapList", {Width() / 2, Height() / 2 + 30, 0}, {280, 560});
    list->SetActive(false);
    load->Populator = list;

    engine::Handle<SaveMapButton> saveHandle(save);
    engine::Handle<LoadMapButton> loadHandle(load);
    engine::Handle<GameOptionsButton> optionsHandle(options);
    // Listed from left to right. Copy looks up its Instance at click time, so it needs no handle
    // from here.
    const std::pair<const char*, std::function<void()>> buttons[] = {
        {"Save", [saveHandle] { if (SaveMapButton* b = saveHandle.get()) b->SaveButtonPressed(); }},
        {"Save as", [saveHandle] { if (SaveMapButton* b = saveHandle.get()) b->SaveAsButtonPressed(); }},
        {"Load", [loadHandle] { if (LoadMapButton* b = loadHandle.get()) b->LoadMapButtonPressed(); }},
        {"Copy", [] { if (MapMakerCopyElement* c = MapMakerCopyElement::Instance.get()) c->CopyPressed(); }},
        {"Delete", [] { DeleteElement::DeletePressed(); }},
        {"Play-test", [] { TestMapButton::ButtonPressed(); }},
        {"Options", [optionsHandle] { if (GameOptionsButton* b = optionsHandle.get()) b->GameOptionsButtonPressed(); }},
    };
    // Starts where the palette's 112 units end: on a screen 1280 wide the centre is 696 and the
    // width 1168, so the bar covers 112 to 1280.
    GameObject* bar = EditorUI::Panel("CommandBar", {Width() / 2 + 56, 30, 0}, {Width() - 112, 60});
    // The first button is 130 wide around 190, so it covers 125 to 255; the step of 145 leaves 15
    // between neighbours.
    float x = 190;
    for (const auto& [label, action] : buttons) {
        EditorUI::TextButton(label, label, {x, 30, 0}, {130, 40}, bar, action);
        x += 145;
    }
}

}  // namespace

void MapEditorScene::Register() {
    engine::SceneManager::Register(Constants::SceneName_MapMaker, Build);
}

// The MapEditorSceneManager comes before any element or button, because its static functions find
// no selection to work on until Instance is set.
void MapEditorScene::Build() {
    engine::CreateGameObject("PERSISTANTSpawner")->AddComponent<PERSISTANTSpawner>();
    engine::CreateGameObject("MapEditorSceneManager")->AddComponent<MapEditorSceneManager>();
    BuildCamera();
    engine::CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
    LobbyMapParent::SpawnMe();
    BuildBackground();
    BuildMouse();
    BuildPalette();
    BuildInfoBox();
    BuildCommands();
}
