#pragma once
// The one place where a match begins. Every mode calls an entry here: the entry builds the current
// match from player records and a map choice, sets its kind and flags, and loads the arena scene,
// where the set-up builds the round. Lives on the persistent object, so the current match and the
// waits below survive the arena's reload between rounds.

#include <memory>

#include "core/Callbacks.h"
#include "core/services/AIPersonalities.h"
#include "engine/Component.h"
#include "maps/DefaultMapType.h"
#include "maps/MapGenerator.h"
#include "match/MatchData.h"
#include "match/MatchRecording.h"
#include "match/OldMatch.h"

class GameMaster : public engine::Component {
public:
    // The current match; absent until the first entry runs, then kept until the next entry.
    std::shared_ptr<OldMatch> _Match;
    // Set when a round's arena could not be built; the program's loop ends the run as failed.
    bool ArenaSetUpFailed = false;

    // The launcher of the running registry, or null when there is none.
    static GameMaster* Current();

    // Entries: each builds the current match and loads the arena.
    // Any map type but Custom: Random draws a built-in map for every round, Procedural generates one
    // with the options (the defaults without them).
    void StartLocalMatch(DefaultMapType mapType, MapGenerationOptions pcgoptions, int numPlayersPerTeam);
    void StartLocalMatch(DefaultMapType mapType, int numPlayersPerTeam);
    void StartAIMatch(AIPersonas persona);
    void StartSearch();
    void HostingGameGotoPractice();
    void RemoteMatchReady(PlayerInfos playas);
    void CustomMatchLaunched(const MatchData& matchdata);
    void CustomMatchLaunchedLocal(std::shared_ptr<OldMatch> matchdata);
    void CustomMatchReplayLaunched(std::shared_ptr<MatchRecording> recording, bool demomode, bool tutedemo);
    // The attract loop of saved replays; with none saved nothing happens.
    void StartDemo();
    void StartTutorial();
    void StartConTute();
    void StartSPTute();
    void StartThisMatch(std::shared_ptr<OldMatch> match);
    void LoadAiTuteAfterInterTitle();
    void StartControlsTweak();

    // Building blocks.
    void NewMatch(PlayerInfos playas);
    void CreateLocalMatchInfo(int numPlayersPerTeam);
    static PlayerInfos CreatePracticePlayerinfo();
    static PlayerInfos CreateTutorialPlayerinfo();
    void CreateAIMatchInfo(AIPersonas persona);
    void LoadArena();

    // Services for the match model, on real time so that the round end's slow motion does not
    // stretch them.
    void RoundOver(EmptyCallback callback);
    void TellGamerJibeMatchIsOver(int deadplayer, float waittime, bool sendifNotHost);
    void PlayerDisconnected(int goneplayer);

    static constexpr float RoundOverWait = 3.0f;

private:
    // The lobby's match as that player sees it becomes the current match.
    void AdoptCustomMatch(const MatchData& data, int myplayernum);
    engine::Routine CallAfterRealSeconds(float seconds, EmptyCallback callback);
};
