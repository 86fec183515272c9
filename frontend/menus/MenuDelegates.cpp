/*
 * Gives each menu row a plain function to call. Those that open a menu go through Goto to
 * MenuSceneMan, while those that start or end play reach the GameMaster through Refs or call the
 * Online and Tutorial services. Nothing is kept here: a choice that has to outlast the call is
 * written to Constants::Language or FrontEndServices::WhichMenuToGoto.
 */
#include "frontend/menus/MenuDelegates.h"

#include "core/Constants.h"
#include "core/References.h"
#include "core/services/OnlineServices.h"
#include "core/services/TutorialServices.h"
#include "engine/SceneManager.h"
#include "frontend/arena/BackAScene.h"
#include "frontend/credits/Links.h"
#include "frontend/menus/MenuSceneMan.h"
#include "frontend/options/LoadSavedOptions.h"
#include "match/ApplicationQuit.h"
#include "match/ArenaRefs.h"
#include "match/PlayBack.h"
#include "match/SetRecordingPlaybackSpeed.h"
#include "match/GameMaster.h"
#include "match/InMatchMenu.h"
#include "match/Player.h"

namespace {

void Goto(Menus menu, bool reload = false) {
    MenuSceneMan::GotoMenu(menu, reload);
}

// Null when Refs is absent or holds no GameMaster. Callers test for it, so a row pressed in that
// state has no effect.
GameMaster* Launcher() {
    return Refs::Ref ? Refs::Ref->GM.get() : nullptr;
}

OldMatch* CurrentMatch() {
    GameMaster* gm = Launcher();
    return gm ? gm->_Match.get() : nullptr;
}

}  // namespace

void MenuDelegates::GotoMainMenu() { Goto(Menus::MainMenu); }
void MenuDelegates::Play() { Goto(Menus::PlayMenu); }
void MenuDelegates::Options() { Goto(Menus::Options); }
void MenuDelegates::ExtraStuff() { Goto(Menus::ExtraStuff); }
void MenuDelegates::Audio() { Goto(Menus::Audio); }
void MenuDelegates::Language() { Goto(Menus::Language); }
void MenuDelegates::Custom() { Goto(Menus::CustomMatch); }
void MenuDelegates::Join() { Goto(Menus::Join, true); }
void MenuDelegates::JoinTrue() { Goto(Menus::Join, true); }
void MenuDelegates::JoinHostSpectate() { Goto(Menus::HostJoinSpectate, true); }
void MenuDelegates::Account() { Goto(Menus::SwapAccount, true); }
void MenuDelegates::ChangeName() { Goto(Menus::ChangeName, true); }
void MenuDelegates::KeyBinds() { Goto(Menus::KeyBinds, true); }
void MenuDelegates::ChooseAI() { Goto(Menus::ChooseAI, true); }
void MenuDelegates::Extra() { Goto(Menus::KickStarter); }
void MenuDelegates::Thanks() { Goto(Menus::Thanks); }
void MenuDelegates::ThankPage() { Goto(Menus::ThankPeople); }
void MenuDelegates::Customize() { Goto(Menus::CharacterCreator, true); }
void MenuDelegates::CharacterCreator() { Goto(Menus::CharacterCreator); }
void MenuDelegates::Replays() { Goto(Menus::ReplayViewer, true); }

void MenuDelegates::Online() {
    // The leading colons pick the global service function; a plain Online here would name this
    // member function.
    const OnlineServices& online = ::Online();
    // A press made before the check has answered is dropped, not remembered, so the row has to be
    // pressed again.
    if (!online.CheckedUpToDate()) return;
    Goto(online.UpToDate() ? Menus::Online : Menus::OldVersionNoOnline);
}

void MenuDelegates::MapEditor() {
    engine::SceneManager::LoadScene(Constants::SceneName_MapMaker);
}

void MenuDelegates::LinkDiscord() { Links::Open(Links::Discord); }
void MenuDelegates::LinkSecret() { Links::Open(Links::Secret); }
void MenuDelegates::LinkKickStarter() { Links::Open(Links::KickStarter); }
void MenuDelegates::LinkItchio() { Links::Open(Links::Itchio); }
void MenuDelegates::LinkGamejolt() { Links::Open(Links::Gamejolt); }

// Unlike LinkKickStarter, this also moves the game to the thanks menu.
void MenuDelegates::KickStarter() {
    Thanks();
    LinkKickStarter();
}

void MenuDelegates::Tutorial() { ::Tutorial().TutorialButtonPressed(); }

void MenuDelegates::ControlsTweak() {
    if (GameMaster* gm = Launcher()) gm->StartControlsTweak();
}

void MenuDelegates::Local() {
    if (GameMaster* gm = Launcher()) gm->StartLocalMatch(DefaultMapType::Arena, 1);
}

void MenuDelegates::QuickMatch() {
    if (GameMaster* gm = Launcher()) gm->StartSearch();
}

void MenuDelegates::HostCutomOneVOne() { ::Online().HostACustomMatch(false, ""); }

void MenuDelegates::GotoLobby() {
    ::Online().OpenLobbyAsHost();
    Goto(Menus::Lobby);
}

void MenuDelegates::English() { ChangeLanguage(Languages::English); }
void MenuDelegates::Portuguese() { ChangeLanguage(Languages::Portuguese); }
void MenuDelegates::Spanish() { ChangeLanguage(Languages::Spanish); }
void MenuDelegates::French() { ChangeLanguage(Languages::French); }

void MenuDelegates::ChangeLanguage(Languages lang) {
    // Has to come first: saving takes no argument, and the rebuilt language menu compares its rows
    // with this value.
    Constants::Language = lang;
    LoadSavedOptions::SaveLangauge();
    // The language menu is normally the one already open, so a reload is asked for to build its
    // rows again with the new texts and mark.
    Goto(Menus::Language, true);
}

void MenuDelegates::PlayAgain() {
    if (OldMatch* match = CurrentMatch()) match->LocalRestartCommandGiven();
}

void MenuDelegates::Quit() {
    // With both demo flags set, the event lobby is stored as the destination before Escape begins
    // the exit. Otherwise WhichMenuToGoto keeps the value it had.
    if (Constants::DemoBuild && Constants::NewDemoBuild) FrontEndServices::WhichMenuToGoto = Menus::EventModeLobby;
    BackAScene::Escape();
}

void MenuDelegates::QuitMatch() {
    ::Online().ExitHosting();
    // ReplayViewer is kept, so a watched replay leads back to the replay list; any other
    // destination becomes the main menu.
    if (FrontEndServices::WhichMenuToGoto != Menus::ReplayViewer) FrontEndServices::WhichMenuToGoto = Menus::MainMenu;
    if (BackAScene* back = BackAScene::Instance.get()) back->ActualQuit(true);
}

void MenuDelegates::ForfeitRound() {
    // Conceding means calling Died on the local player, looked up by this machine's own peer id.
    // When Refs or that player is absent, the menu just closes and the round goes on.
    if (Refs::Ref)
        if (auto* me = Refs::Ref->GetPlayer<Player>(::Online().WhatsMyPeerID())) me->Died();
    BackToMatch();
}

void MenuDelegates::BackToMatch() {
    // Runs before the replay step below, so that the speed control is the last to take the inputs.
    InMatchMenu::ExitMenu();
    // A replay gives the inputs back to its speed control rather than to characters.
    const OldMatch* match = CurrentMatch();
    // The arena, its playback and the speed control may each be missing; then closing the menu is
    // all that happens.
    const ArenaRefs* arena = ArenaRefs::Instance.get();
    const PlayBack* playback = arena ? arena->_PlayBack.get() : nullptr;
    if (match && match->Recording && playback)
        if (SetRecordingPlaybackSpeed* speed = playback->_SetRecordingPlaybackSpeed.get()) speed->Go();
}

void MenuDelegates::ExitGame() { ApplicationQuit::Quit(); }
