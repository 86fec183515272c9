#pragma once
// What the menu rows and the scene's buttons do: open another menu of the tree, or enter another
// subsystem (start a match, search online, host, the editor, the tutorial), change the language,
// or leave or concede a match. Actions that need the menu scene do nothing outside it.

#include "core/TextsKeys.h"

struct MenuDelegates {
    MenuDelegates() = delete;

    static void GotoMainMenu();
    static void Play();
    static void Options();
    static void ExtraStuff();
    static void Audio();
    static void Language();
    // Once the version check has answered: the online menu, or the update notice.
    static void Online();
    static void Custom();
    static void Join();
    static void JoinTrue();
    static void JoinHostSpectate();
    static void Account();
    static void ChangeName();
    static void KeyBinds();
    static void ChooseAI();
    static void Extra();
    static void Thanks();
    static void ThankPage();
    static void Customize();
    static void CharacterCreator();
    static void Replays();
    static void MapEditor();

    static void LinkDiscord();
    static void LinkSecret();
    static void LinkKickStarter();
    static void LinkItchio();
    static void LinkGamejolt();
    static void KickStarter();

    static void Tutorial();
    static void ControlsTweak();
    static void Local();
    static void QuickMatch();
    static void HostCutomOneVOne();
    static void GotoLobby();

    static void English();
    static void Portuguese();
    static void Spanish();
    static void French();
    // Takes the language at once, stores it and relabels the language menu.
    static void ChangeLanguage(Languages lang);

    // In the arena.
    static void PlayAgain();
    static void Quit();
    static void QuitMatch();
    static void ForfeitRound();
    static void BackToMatch();

    static void ExitGame();
};
