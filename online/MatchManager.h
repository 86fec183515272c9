#pragma once
// The coordinator of a custom match played from the lobby, for the whole life of the process.
// The host owns the lobby record: only the host changes map, options, seats and membership, and
// each change ends with a request to send the record to the members, who replace their copy with
// every record the host sends. Every device launches the match itself from its own copy: the host
// once every seated player is ready and every member holds the record, a member when the host's
// launch message arrives. The record itself is the one the match flow reads
// (Online().PendingMatchData()); the rounds of a lobby match end as any custom match's do.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "maps/DefaultMapType.h"
#include "maps/MapGenerator.h"
#include "maps/MatchGameOptionsData.h"
#include "match/MatchData.h"

// What the lobby screen shows of one member beside its record: the marks over its avatar.
struct LobbyPlayer {
    int PlayerNum = 0;
    bool Ready = false;
    bool Typing = false;
    bool Hidden = false;  // kicked, gone at the next rebuild
};

struct MatchManager {
    MatchManager() = delete;

    inline static bool IAmHost = false;
    inline static std::string MyPendingMatchID;
    inline static bool IHaveRecievedFirstMatchData = false;
    inline static bool AlreadyPlayedThis = false;
    inline static std::map<int, LobbyPlayer> LobbyPlayers;
    // The real-time session of the hosted or joined match carries this lobby: its peers arrive
    // in and leave the lobby instead of starting an online match.
    inline static bool LobbySession = false;
    // The message this device last left a lobby with (kicked, the host gone, an unreadable record).
    inline static std::string LeftWith;
    // This device joins lobbies to watch: the host keeps it among the spectators.
    inline static bool JoinAsSpectator = false;

    static MatchData& PendingMatchData();
    static int MyPeerID();

    // Lobby life cycle.
    static void Hosting();
    static void Joining();
    static void Clear();
    // The host's own lobby on the default arena, with itself seated.
    static void OpenLobbyAsHost();
    static void LobbyLoaded();
    static void ReloadExistingPendingMatch();
    static void NewRandomMap();
    // Leaves the lobby on this device with a message (kicked, lost the host, unreadable record).
    static void LeaveLobby(const std::string& message);

    // Arrivals and departures.
    static void PlayerArrived(const PlayerMatchData& pdata);
    static void SetHostReeealPlayerNum();
    static void SendAllDataToAllPlayers();
    static void PlayerLeft(int playernum);
    // The lobby's real-time session is up: a member announces itself to the host (code 102).
    static void SessionReady();

    // Seating.
    static void ReSeatAllLobbyPlayers();
    static void ReSetPlayerDataSpawnPositions();
    static void ReCreateLobbyPlayers();
    static void CreateLobbyPlayer(const PlayerMatchData& pdata);
    static void PlayerSpawnMoved();
    static void PlayerSpawnMovedToSpectator(int playernum, bool dontsendData);
    static void KickPlayer(int playernum);

    // Readiness and launch.
    static void ImReady(bool ready);
    static void OtherPlayerIsReady(int playernum, bool ready);
    static void SetPlayerReady(int playernum, bool ready);
    static int HowManyTeamsInGame();
    static void CheckreadinessOfAll();
    static void LaunchMatch();
    static void ActuallyLaunchMatch();
    static void HostLaunchedMatch(bool random, int randomIndex);
    static void LoadMatch();

    static void OtherPlayerIsTyping(int playernum, bool isornot);

    // Map and game options; only the host's take effect.
    static void IChangedAMapOption(DefaultMapType maptype, MapGenerationOptions pcgOptions,
                                   std::shared_ptr<MapData> custommap);
    static void IChangedGameOptionInt(MatchGameOptions whatChanged, int newValue);
    static void IChangedGameOptionBool(MatchGameOptions whatChanged, bool newValue);
    static void CreateEmptyMapMapData();

    // A member takes the host's record (its own InProgress kept).
    static void HostSentAllData(MatchData matchdata);

    static bool AmISpectator();

private:
    static void LoadLobbyMapPreview();
};
