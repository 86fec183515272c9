/*
 * Most entries go the same way: player records are made or received, NewMatch wraps them in a
 * fresh OldMatch, kind, map and flags are set on it, and LoadArena picks the scene from its map.
 * Since NewMatch replaces the whole match, settings must follow it, and the map must be in place
 * before LoadArena. Other entries adopt a finished match instead. The delayed services run as
 * coroutines on this component.
 */
#include "match/GameMaster.h"

#include "core/Constants.h"
#include "core/References.h"
#include "core/services/FrontEndServices.h"
#include "core/services/TutorialServices.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "maps/DefaultMapData.h"
#include "maps/MapRandomizer.h"
#include "match/DemoModeReplayer.h"
#include "match/MatchFromMatchData.h"
#include "match/PlayerInfoFromNET.h"

GameMaster* GameMaster::Current() { return Refs::Ref ? Refs::Ref->GM.get() : nullptr; }

void GameMaster::StartLocalMatch(DefaultMapType mapType, MapGenerationOptions pcgoptions, int numPlayersPerTeam) {
    // Refused before anything is touched: the current match stays as it was and no scene is
    // loaded.
    if (mapType == DefaultMapType::Custom) {
        engine::Log::Warning("A local match on a custom map needs its map record");
        return;
    }
    CreateLocalMatchInfo(numPlayersPerTeam);
    if (mapType == DefaultMapType::Random) {
        // The draw is stored on the match so that it outlasts this call; only the map for position
        // 0 is fetched here.
        _Match->RandomMapIndices = MapRandomizer::GenerateRandomMapIndices();
        _Match->Map = std::make_shared<MatchMapData>(MapRandomizer::GetNextMap(*_Match->RandomMapIndices, 0));
    } else if (mapType == DefaultMapType::Procedural) {
        _Match->Map = std::make_shared<MatchMapData>();
        _Match->Map->MapType = DefaultMapType::Procedural;
        _Match->Map->MapData = MapGenerator::GenerateMap(pcgoptions);
    } else {
        _Match->Map = std::make_shared<MatchMapData>(DefaultMapData::MatchMapDataFromMapType(mapType));
    }
    LoadArena();
}

void GameMaster::StartLocalMatch(DefaultMapType mapType, int numPlayersPerTeam) {
    StartLocalMatch(mapType, MapGenerationOptions{}, numPlayersPerTeam);
}

void GameMaster::StartAIMatch(AIPersonas persona) {
    // Neither this entry nor CreateAIMatchInfo assigns a MatchType; the match is marked by VSAI
    // instead.
    CreateAIMatchInfo(persona);
    LoadArena();
}

void GameMaster::StartSearch() {
    NewMatch(CreatePracticePlayerinfo());
    _Match->MatchType = SpecialMatchType::Practice;
    Online().SearchForMatch();
    LoadArena();
}

void GameMaster::HostingGameGotoPractice() {
    // Builds the same practice match as StartSearch, but starts no search and sets the
    // waiting-room flag.
    NewMatch(CreatePracticePlayerinfo());
    _Match->MatchType = SpecialMatchType::Practice;
    _Match->IaminWaitingRoom = true;
    LoadArena();
}

void GameMaster::RemoteMatchReady(PlayerInfos playas) {
    NewMatch(std::move(playas));
    _Match->MatchType = SpecialMatchType::Online;
    LoadArena();
}

void GameMaster::CustomMatchLaunched(const MatchData& matchdata) {
    AdoptCustomMatch(matchdata, Online().WhatsMyPeerID());
    LoadArena();
}

void GameMaster::CustomMatchLaunchedLocal(std::shared_ptr<OldMatch> matchdata) {
    _Match = std::move(matchdata);
    LoadArena();
}

void GameMaster::CustomMatchReplayLaunched(std::shared_ptr<MatchRecording> recording, bool demomode, bool tutedemo) {
    Online().SetRoundIsOver(false);
    // Without a recording the current match and scene stay, though the round-over flag has already
    // been cleared.
    if (!recording) return;
    AdoptCustomMatch(recording->MatchData, recording->MyPlayerNum);
    // Nothing drives a player in a replay: every action comes from the recording.
    for (auto& player : _Match->Players) player->_LocalOrRemote = LocalOrRemote::Remote;
    // Moved only now, because the adoption above still reads through the pointer; after this line
    // recording is empty.
    _Match->Recording = std::move(recording);
    _Match->TuteDemo = tutedemo;
    if (demomode) {
        _Match->MatchType = SpecialMatchType::Demo;
    } else {
        FrontEndServices::WhichMenuToGoto = Menus::ReplayViewer;
    }
    // Comes after the branch above so that a tutorial demo overrides the replay viewer with the
    // main menu. With demomode alone, the menu choice is left as it was.
    if (tutedemo) FrontEndServices::WhichMenuToGoto = Menus::MainMenu;
    LoadArena();
}

void GameMaster::StartDemo() { DemoModeReplayer::EnterDemoReplayMode(); }

void GameMaster::StartTutorial() {
    NewMatch(CreateTutorialPlayerinfo());
    _Match->MatchType = SpecialMatchType::Tutorial;
    LoadArena();
}

void GameMaster::StartConTute() {
    NewMatch(PlayerInfoFromNET::CreateLocalPlayerinfo(std::nullopt, 1));
    _Match->MatchType = SpecialMatchType::ConTute;
    LoadArena();
}

// Uses the same match kind as StartConTute; VSAI and the bot's personality on the second player
// tell the two apart.
void GameMaster::StartSPTute() {
    PlayerInfos players = PlayerInfoFromNET::CreateLocalPlayerinfo(std::nullopt, 1);
    players[1]->AI = true;
    players[1]->AddAIPersonality(AIPersonas::TutorialBot);
    NewMatch(std::move(players));
    _Match->MatchType = SpecialMatchType::ConTute;
    _Match->VSAI = true;
    LoadArena();
}

void GameMaster::StartThisMatch(std::shared_ptr<OldMatch> match) {
    _Match = std::move(match);
    LoadArena();
}

// The new match is built in the callback, not here, so the current one stays in place while the
// title is shown.
void GameMaster::LoadAiTuteAfterInterTitle() {
    Tutorial().ShowInterTitle(Constants::GetRandomString(RandomStrings::FinalTest),
                              Constants::GetRandomString(RandomStrings::BeatTheBot), true,
                              [handle = engine::Handle<GameMaster>(this)] {
                                  // The launcher may be gone by the time the title ends; then
                                  // neither the clean-up nor the match happens.
                                  if (!handle) return;
                                  Tutorial().CleanUp();
                                  handle->CreateAIMatchInfo(AIPersonas::TutorialBot);
                                  handle->LoadArena();
                              });
}

void GameMaster::StartControlsTweak() {
    FrontEndServices::WhichMenuToGoto = Menus::Options;
    CreateLocalMatchInfo(1);
    _Match->ControlsTweak = true;
    LoadArena();
}

void GameMaster::NewMatch(PlayerInfos playas) { _Match = std::make_shared<OldMatch>(std::move(playas), false); }

void GameMaster::CreateLocalMatchInfo(int numPlayersPerTeam) {
    NewMatch(PlayerInfoFromNET::CreateLocalPlayerinfo(std::nullopt, numPlayersPerTeam));
    _Match->MatchType = SpecialMatchType::Local;
}

PlayerInfos GameMaster::CreatePracticePlayerinfo() {
    PlayerInfos players = PlayerInfoFromNET::CreateLocalPlayerinfo(std::nullopt, 1);
    players[1]->Dummy = true;
    players[1]->_LocalOrRemote = LocalOrRemote::Remote;
    return players;
}

PlayerInfos GameMaster::CreateTutorialPlayerinfo() {
    PlayerInfos players = PlayerInfoFromNET::CreateLocalPlayerinfo(std::nullopt, 1);
    players[1]->AI = true;
    return players;
}

void GameMaster::CreateAIMatchInfo(AIPersonas persona) {
    // Looked up first because the palette is an input to the player records made on the next line;
    // the other local entries pass none.
    const int rightPalette = AIPersonalities::GetPersonality(persona)->ColorsIndex;
    NewMatch(PlayerInfoFromNET::CreateLocalPlayerinfo(rightPalette, 1));
    _Match->VSAI = true;
    _Match->Players[1]->AI = true;
    _Match->Players[1]->AddAIPersonality(persona);
}

void GameMaster::LoadArena() {
    const MatchMapData none;
    // With no match, or a match without a map, a default-made record picks the scene, so a null
    // map is never dereferenced.
    engine::SceneManager::LoadScene(DefaultMapData::DefaultMapToSceneName(_Match && _Match->Map ? *_Match->Map : none));
}

void GameMaster::RoundOver(EmptyCallback callback) { StartRoutine(CallAfterRealSeconds(RoundOverWait, std::move(callback))); }

void GameMaster::TellGamerJibeMatchIsOver(int deadplayer, float waittime, bool sendifNotHost) {
    // Both arguments are captured by value because the lambda runs after this call has returned.
    StartRoutine(CallAfterRealSeconds(
        waittime, [deadplayer, sendifNotHost] { Online().TellGamerJibeMatchIsOver(deadplayer, sendifNotHost); }));
}

void GameMaster::PlayerDisconnected(int goneplayer) {
    // A disconnect reported before any match exists is ignored.
    if (_Match) _Match->PlayerDisconnected(goneplayer);
}

void GameMaster::AdoptCustomMatch(const MatchData& data, int myplayernum) {
    _Match = MatchFromMatchData::GetMatch(data, myplayernum);
}

// The callback is taken by value so that the coroutine keeps its own copy across the wait; a
// reference could dangle once the caller has returned. An empty callback is allowed and just lets
// the wait run out.
engine::Routine GameMaster::CallAfterRealSeconds(float seconds, EmptyCallback callback) {
    co_await engine::WaitRealSeconds(seconds);
    if (callback) callback();
}
