/*
 * Passes requests from the rest of the game on to the menus, music, popups, debug text and TV. The
 * class holds no state of its own: each call reaches a static function or a current instance, and
 * those that look up an instance cope with its absence. Install has to run before anyone asks for
 * the service, since it registers the templates and scenes and then puts this object in place.
 */
#include "frontend/FrontEndService.h"

#include <memory>

#include "frontend/UniqefyTeamColors.h"
#include "frontend/event/EventModeLobby.h"
#include "frontend/event/EventModeTemplates.h"
#include "frontend/arena/ArenaMenus.h"
#include "frontend/character/CharacterCreatorPanel.h"
#include "frontend/credits/CreditsTemplates.h"
#include "frontend/credits/Popups.h"
#include "frontend/debug/VisDebug.h"
#include "frontend/menus/MenuAnimationHandler.h"
#include "frontend/menus/MenuDelegates.h"
#include "frontend/menus/MenuScene.h"
#include "frontend/menus/MenuSceneMan.h"
#include "frontend/menus/MenuSpawner.h"
#include "frontend/menus/MenuTemplates.h"
#include "frontend/music/MenuLoop.h"
#include "frontend/music/MusicClips.h"
#include "frontend/music/MusicPlayer.h"
#include "frontend/music/MusicalStings.h"
#include "engine/World.h"
#include "frontend/music/SceneMusic.h"
#include "frontend/world/HubRoom.h"
#include "frontend/world/TV.h"
#include "input/tweak/ControlsMenuTemplates.h"

void FrontEndService::SpawnMenu(Menus whichMenu, bool dontspawn) {
    // The spawner is built on first use, so this also works before any win or lose rows exist.
    ArenaMenus::WinLoseSpawner().SpawnMenu(whichMenu, dontspawn);
}

void FrontEndService::BackToMatch() {
    MenuDelegates::BackToMatch();
}

void FrontEndService::GotoMenu(Menus whichMenu, bool reload) {
    MenuSceneMan::GotoMenu(whichMenu, reload);
}

void FrontEndService::MenuPlay() { MenuDelegates::Play(); }

void FrontEndService::SetMenuTronColours(int tronpalindex, int grrpallindex) {
    MenuAnimationHandler::SetMenuTronColours(tronpalindex, grrpallindex);
}

void FrontEndService::PickMusic(int matchType) {
    // Without a picker the request is dropped and the music stays as it is.
    if (MusicPicker* picker = MusicPicker::Instance.get()) picker->Pick(matchType);
}

void FrontEndService::StartMusic() {
    MusicPlayer::StartMusic();
}

void FrontEndService::GotoGo() {
    MusicPlayer::GotoGo();
}

void FrontEndService::StopMusic() {
    MusicPlayer::StopMusic();
}

void FrontEndService::PlaySting(Stings sting) {
    MusicalStings::PlaySting(sting);
}

engine::GameObject* FrontEndService::KeepMenuMusic() {
    const MenuSceneMan* menus = MenuSceneMan::Instance.get();
    // Two links can be empty here, the scene manager and its music; either one makes the result
    // null, which callers must expect.
    MenuLoop* music = menus ? menus->Music.get() : nullptr;
    if (!music) return nullptr;
    engine::GameObject* object = music->gameObject();
    // Detached before being marked, so the music is a root object of its own and no longer hangs
    // under a menu parent.
    object->transform().SetParent(nullptr);
    object->MarkPersistent();
    return object;
}

// Empty means there is no sting or no clip to measure, which a caller can tell apart from a length
// of 0.
std::optional<float> FrontEndService::FoundMatchStingLength() const {
    const MusicalStings* stings = MusicalStings::Instance.get();
    const engine::AudioSource* sting = stings ? stings->FoundMatch.get() : nullptr;
    if (!sting || !sting->clip) return std::nullopt;
    return sting->clip->length();
}

void FrontEndService::ShowPopup(const std::string& message) {
    UIMessagePopup::Spawn(message);
}

void FrontEndService::CreateBlocker(const std::string& message) {
    BlockerCanvas::CreateBlockerCanvas(message);
}

void FrontEndService::RemoveBlockers() {
    // The search runs once, before the first Destroy, and the whole game object goes, not just the
    // component.
    for (BlockerCanvas* blocker : engine::FindObjectsOfType<BlockerCanvas>(true)) engine::Destroy(blocker->gameObject());
}

void FrontEndService::SetDebugText(const std::string& txt) {
    VisDebug::SetTxt(txt);
}

void FrontEndService::AppendDebugText(const std::string& txt) {
    VisDebug::AppendTxt(txt);
}

void FrontEndService::BuildTV(engine::GameObject& screen) {
    TV::Build(screen);
}

void FrontEndService::SetTVText(const std::string& msg, bool alt) {
    TV::SetTxt(msg, alt);
}

void FrontEndService::FadeTVText(const std::string& msg, float fadetime) {
    // Shares TV::SetTxt with SetTVText; only the type of the second argument, float here and bool
    // there, tells the calls apart, so keep it when editing.
    TV::SetTxt(msg, fadetime);
}

void FrontEndService::AddToArena() {
    ArenaMenus::AddToArena();
    SceneMusic::AddArenaMusic();
}

// Registration comes first, so nothing reached through the installed service can ask for a
// template or scene that is not registered yet.
void FrontEndService::Install() {
    MenuTemplates::Register();
    CharacterCreatorPanel::Register();
    ControlsMenuTemplates::Register();
    CreditsTemplates::Register();
    EventModeTemplates::Register();
    MenuScene::Register();
    HubRoom::Register();
    Service<FrontEndServices>::Install(std::make_unique<FrontEndService>());
}

// The leading :: is needed because the plain name means this method here. Constructing the object
// does all the work, so it can be dropped at once.
void FrontEndService::UniqefyTeamColors(OldMatch& match) { ::UniqefyTeamColors rule(match); }

void FrontEndService::MenuTutorial() { MenuDelegates::Tutorial(); }

bool FrontEndService::EventModeLobbyExists() const { return static_cast<bool>(EventModeLobby::Instance); }

void FrontEndService::EventModeLobbyMapSelected(int maptype, std::shared_ptr<MapData> map) {
    // The number is checked before the cast, so the lobby only receives valid enum values; for
    // others the call does nothing.
    if (IsValidDefaultMapType(maptype)) EventModeLobby::MapSelected(static_cast<DefaultMapType>(maptype), std::move(map));
}
