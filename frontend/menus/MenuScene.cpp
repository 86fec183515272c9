/*
 * Builds the whole menu scene in code when the scene manager loads it under its registered name.
 * Build makes the shared services' objects first, then the camera, input, backdrop, menu builder
 * and extra buttons, and last the manager, which is handed the pieces it steers. Two coordinate
 * systems run side by side: interface objects sit at canvas pixels counted from the bottom left,
 * while the backdrop and icon sit in world units before the camera. Opening a menu is not done
 * here: the manager's Start does that once everything is wired. The helpers above Build make
 * labelled interface objects and buttons that keep one edge fixed.
 */
#include "frontend/menus/MenuScene.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "arena/art/FigureColourers.h"
#include "arena/zaptor/ZaptorBeam.h"
#include "arena/zaptor/ZaptorTemplates.h"
#include "core/Constants.h"
#include "core/PersistentObject.h"
#include "core/services/TutorialServices.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/UIElements.h"
#include "engine/UIEventSystem.h"
#include "engine/World.h"
#include "core/services/OnlineServices.h"
#include "frontend/credits/FeatureList.h"
#include "frontend/debug/DebugOverlays.h"
#include "frontend/debug/VisDebug.h"
#include "frontend/event/EventModeTemplates.h"
#include "frontend/menus/EnterJoinHostSpectate.h"
#include "frontend/menus/MenuAnimationHandler.h"
#include "frontend/menus/MenuBackButtons.h"
#include "frontend/menus/MenuControls.h"
#include "frontend/menus/MenuDelegates.h"
#include "frontend/menus/MenuPositioner.h"
#include "frontend/menus/MenuSceneMan.h"
#include "frontend/menus/MenuSpawner.h"
#include "frontend/menus/TrailerKey.h"
#include "frontend/music/MenuLoop.h"
#include "frontend/music/MusicClips.h"
#include "frontend/music/SceneMusic.h"
#include "frontend/options/LoadSavedOptions.h"
#include "input/dev/PadTestScene.h"
#include "maps/DefaultMapImages.h"
#include "maps/DefaultMapPictures.h"
#include "match/AllCharactersForMenu.h"
#include "match/EnterDemoMode.h"
#include "match/Letterbox.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The cast comes before the division, so an odd width keeps its half: 1365 gives 682.5, not 682.
// The width is read at the call, so what is placed with it stays put if the window is resized
// later.
float CentreX() {
    return static_cast<float>(engine::Screen::width()) / 2;
}

// The position is set after parenting and is absolute, so a child takes canvas coordinates just as
// a root object does. That is why a button and its label can be given the same point.
GameObject* UIObject(const char* name, Vector3 at, engine::Vector2 size, GameObject* parent = nullptr) {
    GameObject* object = engine::CreateGameObject(name, parent ? &parent->transform() : nullptr);
    object->transform().SetPosition(at);
    object->AddComponent<engine::UIRect>()->size = size;
    return object;
}

// The text is no raycast target, so a click on the words reaches the button under them.
engine::Text* Label(GameObject& object, const std::string& text, int size) {
    auto* label = object.AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

// A scene button with a label, doing one action: at least 150 wide, and wider where its label
// needs it, so that the label keeps clear of the frame's side bars (8% of the width each) in every
// language. One edge stays where it is; the button grows the other way. The width follows the
// label as drawn, so it holds with the window's font metrics whenever they arrive, and a label
// from the text table follows a change of language at once.
constexpr float SceneButtonHeight = 44, SceneButtonMinWidth = 150, SceneButtonPadding = 10;
constexpr int SceneButtonFont = 22;

// Sets the button's width again each frame, after the ordinary updates. It works from Edge, which
// does not change, and not from the current position, so repeated runs do not make the button
// drift.
class FitToLabel : public engine::Component {
public:
    // Empty until SceneButton has made the label; until then, and once the label is gone,
    // LateUpdate leaves the button alone.
    engine::Handle<engine::Text> Label;
    // Set for a label from the text table, which is then looked up again each frame. Without it
    // the label keeps the text it was built with.
    std::optional<RandomStrings> Key;
    // The canvas x of the side that stays in place; LeftEdge tells whether that is the left or the
    // right side.
    float Edge = 0;
    bool LeftEdge = true;

protected:
    void LateUpdate() override {
        engine::Text* label = Label.get();
        if (!label) return;
        // The text has to be set before the width is measured, or the button would be fitted to
        // the previous language's words for a frame.
        if (Key) label->text = Constants::GetRandomString(*Key);
        // The two side bars of 8% leave 84% of the width for the label and its padding. A label
        // 200 wide needs 220 / 0.84, about 262; one 100 wide needs about 143 and so gets the
        // minimum of 150.
        const float width = std::max(SceneButtonMinWidth, (label->preferredWidth() + 2 * SceneButtonPadding) / 0.84f);
        Vector3 at = transform().position();
        // The position is the centre, so half the width is added to a left edge or taken from a
        // right one: with a width of 150, a left edge at 45 gives 120 and a right edge at 1235
        // gives 1160.
        at.x = LeftEdge ? Edge + width / 2 : Edge - width / 2;
        transform().SetPosition(at);
        for (engine::UIRect* box : {GetComponent<engine::UIRect>(), label->GetComponent<engine::UIRect>()})
            if (box) box->size.x = width;
        // The label is a child and has already moved with the button; setting the same absolute
        // position does not shift it twice, it only keeps the text centred.
        label->transform().SetPosition(at);
    }
};

// Builds the button at the minimum width and leaves the real width to FitToLabel. The object has
// no parent at first, so callers that want it shown and hidden with a group must parent it
// themselves.
GameObject* SceneButton(const char* name, std::variant<RandomStrings, const char*> text, float edge, bool leftEdge,
                        float y, void (*action)()) {
    const Vector3 at{leftEdge ? edge + SceneButtonMinWidth / 2 : edge - SceneButtonMinWidth / 2, y, 0};
    GameObject* object = UIObject(name, at, {SceneButtonMinWidth, SceneButtonHeight});
    auto* frame = object->AddComponent<engine::Image>();
    frame->sprite = "Frame";
    frame->color = engine::Color(1, 1, 1, 0.5f);
    object->AddComponent<engine::Button>()->onClick.AddListener(action);
    auto* fit = object->AddComponent<FitToLabel>();
    if (const RandomStrings* key = std::get_if<RandomStrings>(&text)) fit->Key = *key;
    // An empty Key means that the variant holds the plain string, so std::get cannot throw here.
    const std::string shown = fit->Key ? Constants::GetRandomString(*fit->Key) : std::get<const char*>(text);
    fit->Label = Label(*UIObject("Label", at, {SceneButtonMinWidth, SceneButtonHeight}, object), shown, SceneButtonFont);
    fit->Edge = edge;
    fit->LeftEdge = leftEdge;
    return object;
}

// The automatic search at the top right: "Searching For Match" over its stop button while it
// searches, a button that searches again while it does not; both hidden until it starts.
void AddAutomaticSearch() {
    const auto width = static_cast<float>(engine::Screen::width()), top = static_cast<float>(engine::Screen::height());
    GameObject* widget = UIObject("AutomaticSearch", {width - 180, top - 70, 0}, {320, 110});
    GameObject* looking = UIObject("Looking", {width - 180, top - 45, 0}, {320, 40}, widget);
    Label(*looking, Constants::GetRandomString(RandomStrings::SearchingForMatch), 20);
    // The action given here does nothing; the button itself is handed to RunAutomatcher below. It
    // goes under the searching text, so it shows and hides with it.
    GameObject* stop = SceneButton("StopSearching", "Stop", width - 45, false, top - 95, [] {});
    stop->transform().SetParent(&looking->transform());
    GameObject* look = SceneButton("FindAMatch", "Find a match", width - 45, false, top - 45, [] {});
    look->transform().SetParent(&widget->transform());
    // Only the two alternatives are switched off. The widget around them stays active, so
    // activating either one is enough to make it visible.
    looking->SetActive(false);
    look->SetActive(false);
    // The open menu is asked for at each call, not captured now: the manager does not exist yet at
    // this point of the build, and GetCurrentMenu answers MainMenu until it does.
    Online().RunAutomatcher(*widget, *looking, *stop->GetComponent<engine::Button>(), *look->GetComponent<engine::Button>(),
                            [] { return std::optional<Menus>(MenuSceneMan::GetCurrentMenu()); });
}

// Adds a new source at each call, so the sounds put on one object each have their own and starting
// one does not replace another's clip.
engine::AudioSource* Sfx(GameObject& object, const char* clip) {
    auto* source = object.AddComponent<engine::AudioSource>();
    source->clip = MusicClips::Get(clip);
    source->outputGroup = engine::MixerGroup::Sfx;
    return source;
}

// The player's character faces the rival robot across the screen, each with energy balls.
MenuAnimationHandler* BuildBackdrop() {
    GameObject* backdrop = engine::CreateGameObject("Backdrop");
    auto* handler = backdrop->AddComponent<MenuAnimationHandler>();
    // The title is a canvas object placed from the window's top and stands outside the backdrop's
    // hierarchy, unlike the logo below, which is placed in world units relative to the backdrop.
    GameObject* title = UIObject("Title", {CentreX(), static_cast<float>(engine::Screen::height()) - 110, 0}, {900, 120});
    auto* titleText = Label(*title, "BEAMFIELD", 96);
    titleText->color = engine::Color(0.55f, 0.95f, 1.0f, 1);
    handler->TitleRen = title;
    GameObject* logo = engine::CreateGameObject("Logo", &backdrop->transform());
    logo->transform().SetLocalPosition({0, 3.2f, 1});
    logo->transform().SetLocalScale({9, 2.2f, 1});
    auto* logoRen = logo->AddComponent<engine::SpriteRenderer>();
    logoRen->color = engine::Color(0.2f, 0.5f, 0.9f, 0.35f);
    handler->LogoRen = logoRen;
    // Builds one side and adds its balls and beam to the handler's lists through the references;
    // the returned figure becomes that side's colourer. Everything is placed relative to the
    // stand, so moving the stand moves the whole side.
    auto side = [&](const char* name, float x, std::vector<engine::Handle<engine::MeshRenderer>>& balls,
                    std::vector<engine::Handle<KruvZaptorBeam>>& beams) {
        GameObject* stand = engine::CreateGameObject(name, &backdrop->transform());
        stand->transform().SetLocalPosition({x, MenuAnimationHandler::FigureY, 0});
        AllCharactersForMenu* figure = AllCharactersForMenu::AddTo(*stand, 2.6f);
        // Mirrors the side: a stand left of the centre has its balls and beam to its right, and
        // the other way round.
        const float inwards = x < 0 ? 1 : -1;
        for (int i = 0; i < 3; ++i) {
            GameObject* ball = engine::CreateGameObject("Ball", &stand->transform());
            // The three balls hang below one another at heights 1.2, 0.3 and -0.6.
            ball->transform().SetLocalPosition({inwards * 1.6f, 1.2f - 0.9f * static_cast<float>(i), -1});
            ball->transform().SetLocalScale({0.45f, 0.45f, 1});
            auto* mesh = ball->AddComponent<engine::MeshRenderer>();
            mesh->mesh = "EnergyBall";
            balls.emplace_back(mesh);
        }
        // Each side's beam reaches from its top ball towards the middle, under the balls.
        GameObject* beam = engine::CreateGameObject("Beam", &stand->transform());
        // The centre at 2.9 less half of the 2.6 length gives 1.6, the balls' own distance from
        // the stand. A depth of -0.5 is farther from the camera at -10 than the balls' -1, which
        // keeps the beam beneath them.
        beam->transform().SetLocalPosition({inwards * 2.9f, 1.2f, -0.5f});
        beam->transform().SetLocalScale({inwards * 2.6f, 0.28f, 1});
        beams.emplace_back(&ZaptorTemplates::AddBeamPair(*beam, "Default"));
        return figure;
    };
    // Both sides take the same distance with opposite signs, so the figures stand symmetrically
    // about the middle.
    handler->VexaColourer = side("Me", -MenuAnimationHandler::StageSpread[0], handler->MyBalls, handler->MyBeams);
    handler->ZtronColourer =
        side("Rival", MenuAnimationHandler::StageSpread[0], handler->TheirBalls, handler->TheirBeams);
    return handler;
}

}  // namespace

// Only stores the builder under the scene's name; no object is made until the scene is loaded.
void MenuScene::Register() {
    engine::SceneManager::Register(Constants::SceneName_MainMenu, Build);
}

void MenuScene::Build() {
    engine::CreateGameObject("PERSISTANTSpawner")->AddComponent<PERSISTANTSpawner>();
    // Entering the menus ends any tutorial missions, with their music.
    Tutorial().EnteredMainMenu();
    engine::CreateGameObject("LoadSavedOptions")->AddComponent<LoadSavedOptions>();
    engine::CreateGameObject("EnterDemoMode")->AddComponent<EnterDemoMode>();
    EventModeTemplates::AddToMenuScene();
    PadTestScene::AddShortcut();
    // The map lists' pictures of the built-in map types; a run that draws nothing only names them.
    auto* mapImages = engine::CreateGameObject("DefaultMapImages")->AddComponent<DefaultMapImages>();
    // Without a current world the pictures are treated as not shown, so only their names are
    // given.
    const engine::World* world = engine::World::Current();
    DefaultMapPictures::Give(*mapImages, world && world->visualsShown());

    GameObject* camera = engine::CreateGameObject("Main Camera");
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>()->backgroundColor = engine::Color(0.03f, 0.04f, 0.09f, 1);
    // The backdrop keeps its whole widescreen width on narrower screens.
    camera->AddComponent<Letterbox>();

    GameObject* ui = engine::CreateGameObject("EventSystem");
    ui->AddComponent<engine::EventSystem>();
    ui->AddComponent<EscToQuit>();
    ui->AddComponent<EnterJoinHostSpectate>();

    MenuAnimationHandler* backdrop = BuildBackdrop();

    GameObject* menus = engine::CreateGameObject("Menus");
    // The builder, the positioner and the scaler share this one object: rows are made as its
    // children, so clearing its children clears a menu, and switching it off hides the rows.
    GameObject* parent = engine::CreateGameObject("MenuParent", &menus->transform());
    auto* spawner = menus->AddComponent<MenuSpawner>();
    spawner->MenuParent = parent;
    // A small character by the title, in the menu icon's colours.
    GameObject* icon = engine::CreateGameObject("ZaptorVexaIcon");
    icon->transform().SetPosition({-6.1f, 3.4f, 0});
    icon->transform().SetLocalScale({0.9f, 0.9f, 1});
    auto* iconFigure = icon->AddComponent<engine::SkeletonFigure>();
    iconFigure->skeleton = "ZaptorVexa";
    iconFigure->SetAnimation(0, "side_idle", true);
    // The colourer gets its figure here but its colours only in the builder's Start, which reads
    // the menu icon's palette.
    auto* iconColours = icon->AddComponent<SpineColourer>();
    iconColours->Mren = iconFigure;
    spawner->ZaptorVexaIcon = iconColours;
    spawner->SelectSFX = Sfx(*menus, MusicClips::Select);
    spawner->ActivateSFX = Sfx(*menus, MusicClips::Activate);
    spawner->Negatory = Sfx(*menus, MusicClips::Negatory);
    auto* positioner = menus->AddComponent<MenuPositioner>();
    positioner->MenuParent = parent;
    const float x = CentreX();
    // Heights count up from the canvas's bottom, and rows go down from the anchor. With the
    // builder's offset of 62, the first four slots of a menu anchored at 360 lie at 360, 298, 236
    // and 174.
    positioner->StartPos = {x, 200, 0};
    positioner->MainPos = {x, 360, 0};
    positioner->PlayPos = {x, 360, 0};
    positioner->OptionsPos = {x, 500, 0};
    positioner->KickStarterPos = {x, 560, 0};
    // A menu without an anchor of its own that opens first in a fresh scene (the lobby after a
    // round) shows where it does when opened from the main menu, not at the canvas's corner.
    parent->transform().SetPosition(positioner->MainPos + MenuPositioner::GetMenuOffset());
    auto* scaler = menus->AddComponent<MenuScaler>();
    scaler->MenuParent = parent;
    menus->AddComponent<MenuControls>()->Spawner = spawner;

    GameObject* extras = engine::CreateGameObject("Extras");
    const float bottom = 50;
    const float edgeGap = 45;
    GameObject* discord =
        SceneButton("DiscordButton", RandomStrings::Community, edgeGap, true, bottom, MenuDelegates::LinkDiscord);
    // Held by its right edge, so it grows towards the middle of the screen and not out of it.
    GameObject* heart = SceneButton("HeartButton", "\u2665", static_cast<float>(engine::Screen::width()) - edgeGap,
                                    false, bottom, MenuDelegates::ThankPage);
    GameObject* news = UIObject("News", {static_cast<float>(engine::Screen::width()) - 200, 420, 0}, {340, 200});
    Online().ShowNewsOn(*news, *Label(*news, "", 18));
    AddAutomaticSearch();
    GameObject* kickstarter = engine::CreateGameObject("KickstarterPage");
    // All four start hidden. The manager's HideExtras covers the same four, while its
    // ShowMainMenuExtras brings back only the first three.
    for (GameObject* extra : {discord, heart, news, kickstarter}) {
        extra->transform().SetParent(&extras->transform());
        extra->SetActive(false);
    }

    VisualDebugger::AddTo(*ui);
    DebugOverlays::AddTo(*ui, false);
    ui->AddComponent<TrailerKey>();
    GameObject* version = UIObject("Version", {static_cast<float>(engine::Screen::width()) - 90, 16, 0}, {170, 20});
    version->AddComponent<VersionSetter>()->Tmesh = Label(*version, "", 14);

    GameObject* managerObject = engine::CreateGameObject("MenuSceneMan");
    // Comes last because it needs handles to what was built above. They are filled in after the
    // component is added: Awake does not read them, and Start is the first to do so.
    auto* manager = managerObject->AddComponent<MenuSceneMan>();
    manager->Animator = backdrop;
    manager->Spawner = spawner;
    manager->Positioner = positioner;
    manager->_Scaler = scaler;
    manager->Music = SceneMusic::AddMenuMusic(*managerObject);
    manager->DiscordButton = discord;
    manager->HeartButton = heart;
    manager->News = news;
    manager->KickstarterPage = kickstarter;
}
