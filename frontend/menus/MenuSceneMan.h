#pragma once
// The menu scene's manager: decides which menu opens when the scene loads, switches menus on
// request and keeps where "back" leads from the open menu. Other subsystems steer it through the
// hand-over values they set before loading the scene, and through GotoMenu.

#include <vector>

#include "core/Callbacks.h"
#include "core/services/FrontEndServices.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class MenuSpawner;
class MenuPositioner;
class MenuScaler;
class MenuAnimationHandler;
class MenuLoop;

class MenuSceneMan : public engine::Component {
public:
    inline static engine::Handle<MenuSceneMan> Instance;
    // Set by the editor's play-test before it loads the scene.
    inline static bool& TestEditorMap = FrontEndServices::TestEditorMap;
    // The start sequence opens nothing (the tournament start-up).
    inline static bool DontGotoStart = false;

    // Raised after every GotoMenu that reaches a manager. Returns an id for RemoveMenuChanged.
    static int AddMenuChanged(EmptyDelegate listener);
    static void RemoveMenuChanged(int id);

    float StartMenuDelayTime = 0.5f;
    engine::Handle<MenuAnimationHandler> Animator;
    engine::Handle<MenuSpawner> Spawner;
    engine::Handle<MenuPositioner> Positioner;
    engine::Handle<MenuScaler> _Scaler;
    engine::Handle<MenuLoop> Music;
    engine::Handle<engine::GameObject> DiscordButton, HeartButton, News, KickstarterPage;

    Menus CurrentMenu = Menus::GameLoaded;
    Menus BackMenu = Menus::ExitGame;

    // Nothing without a manager; otherwise ActualGotoMenu, then MenuChanged.
    static void GotoMenu(Menus whichmenu, bool reload);
    // The same menu again changes nothing unless reload.
    void ActualGotoMenu(Menus whichmenu, bool reload);
    static void BackOne();
    // MainMenu without a manager.
    static Menus GetCurrentMenu();

    // The builder hides the extra objects for every menu and shows the first three with the main menu.
    void HideExtras();
    void ShowMainMenuExtras();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartSequence();
    void Open(Menus whichmenu) { ActualGotoMenu(whichmenu, false); }
    void MoveBackdropAs(Menus whichmenu);

    struct Listener {
        int id;
        EmptyDelegate call;
    };
    inline static std::vector<Listener> menuChanged_;
    inline static int nextListenerId_ = 1;
};
