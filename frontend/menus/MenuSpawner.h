#pragma once
// The menu builder: turns a menu of the tree into rows on screen (text rows bound to the actions
// of MenuDelegates, volume rows, or one panel made whole from a template) and moves a selection
// over them. One lives in the menu scene; the arena's in-match and win/lose menus have their own.

#include <string>
#include <vector>

#include "core/Callbacks.h"
#include "core/services/FrontEndServices.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class MyMenuItem;
class SpineColourer;
class BigMenuItem;
class MenuVolControl;

class MenuSpawner : public engine::Component {
public:
    // The last builder that started: the shared menu sounds play through it.
    inline static engine::Handle<MenuSpawner> Instance;

    engine::Handle<engine::GameObject> MenuParent;
    // From one row slot to the next, in canvas pixels (rows go down the screen).
    engine::Vector3 Offset{0, -62, 0};
    // The lowest a menu's last row may reach; menus built lower are raised.
    float LowestPointForMenu = 40;
    // A character icon of the menu, in the menu icon's palette.
    engine::Handle<SpineColourer> ZaptorVexaIcon;
    engine::Handle<engine::AudioSource> SelectSFX, ActivateSFX, Negatory;
    // Built in the arena: the rows there leave the match, not the menu scene.
    bool Arena = false;

    Menus CurrentMenuType = Menus::GameLoaded;
    std::vector<engine::Handle<MyMenuItem>> CurrentMenu;
    int CurrentOption = 0;
    // After the name of the language in use, in the language menu.
    static constexpr const char* CurrentLanguageMark = " \u2713";

    // Clears the built menu and, unless dontspawn, gives input to the menus and builds whichMenu.
    void SpawnMenu(Menus whichMenu, bool dontspawn);

    void Select(bool down);
    void LeftRight(bool left);
    void Activate();
    void MouseSelect(int index);
    // Repaints every row: the selected one highlighted.
    void Highlight();
    // A panel over the menu (the event-mode chooser) hides the rows while it is open; Escape is
    // then the panel's, not the menu's.
    void Cover(bool covered);
    bool Covered() const;

    // A text row in position slot num (a skipped row leaves its slot empty).
    MyMenuItem* SpawnMenuItem(const std::string& txt, EmptyCallback del, int num, float scale = 1,
                              bool inertTitle = false);
    MenuVolControl* SpawnVolumeControl(const std::string& volname, int num);
    // A panel menu made from the template: the menu's only entry. A template no subsystem has
    // registered yet leaves the menu empty (logged).
    BigMenuItem* SpawnBigMenu(const std::string& templateName);
    // False only in classic event mode during a local match.
    static bool ShouldISpawnBackButton();

    // The row builders of the tree.
    void SpawnStartMenu();
    void SpawnmainMenu();
    void SpawnTuteOnlyMain();
    void SpawnPlayMenuAndroid();
    void SpawnOnlineMenu();
    void SpawnCustomMenu();
    void SpawnOptionsMenuAndroid();
    void SpawnAudioMenu();
    void SpawnLanguageMenu();
    void SpawnExitMenu();
    void SpawnExtraStuffMenu();
    void SpawnWinLoseMenu();
    void SpawnWinLoseOnlyQuitMenu();
    void SpawnExitMatchMenu();

    void PlaySelect() { Play(SelectSFX); }
    void PlayActivate() { Play(ActivateSFX); }
    void PlayNegatory() { Play(Negatory); }

protected:
    void Start() override;

private:
    void Build(Menus whichMenu);
    void SpawnPanelMenu(Menus whichMenu);
    void RaiseWhenTooLow();
    void ShowTitle(Menus whichMenu);
    void SetBack(Menus whichMenu);
    void Append(MyMenuItem& item);
    MyMenuItem* Selected() const;
    static void Play(const engine::Handle<engine::AudioSource>& source);
};
