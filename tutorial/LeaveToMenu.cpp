/*
 * Clears the mission state first, then names the menu to open, and only then loads the menu scene.
 */
#include "tutorial/LeaveToMenu.h"

#include "core/Constants.h"
#include "core/services/FrontEndServices.h"
#include "engine/SceneManager.h"
#include "tutorial/ProperTutorialMan.h"

void LeaveToMenu::Quit() {
    ProperTutorialMan::EnteredMainMenu();
    FrontEndServices::WhichMenuToGoto = Menus::MainMenu;
    engine::SceneManager::LoadScene(Constants::SceneName_MainMenu);
}
