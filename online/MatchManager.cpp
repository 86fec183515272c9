/*
 * Runs an online lobby from opening to match start, with the pending match record as the shared
 * state and LobbyPlayers as the avatars drawn from it. The host changes the record, seats the
 * members and sends it out after each change; members replace theirs with what arrives in
 * HostSentAllData. When every seated member is ready, the host waits for acknowledgements,
 * announces the launch and starts its own match, and members follow through HostLaunchedMatch.
 * Once InProgress is set, arrivals, readiness and typing are ignored.
 */
#include "online/MatchManager.h"

#include <set>

#include "core/Constants.h"
#include "core/References.h"
#include "core/services/FrontEndServices.h"
#include "core/services/OnlineServices.h"
#include "engine/Log.h"
#include "maps/MapLoader.h"
#include "maps/MapRandomizer.h"
#include "match/GameMaster.h"
#include "match/GameOptionsManager.h"
#include "match/Player.h"
#include "online/HostMatch.h"
#include "online/LobbyChat.h"
#include "online/MyGSManager.h"
#include "online/PendingMatchDataRedis.h"
#include "online/SendLobbyDataToAllPlayers.h"
#include "online/SpawnManager.h"

namespace {

MyGSManager* Manager() { return MyGSManager::Instance.get(); }

int MapNumber(const MatchData& data) { return static_cast<int>(data.MapData.MapType); }

// The record belongs to the host's account: a member's write would only be refused.
void WritePendingMatchRecord(bool inProgress, int mapnum) {
    if (!MatchManager::IAmHost) return;
    PendingMatchDataRedis::SetPendingMatchData(MatchManager::MyPendingMatchID, inProgress, mapnum);
}

// This device's record in the lobby, made from its looks and name.
PlayerMatchData MyMatchData() {
    // A host is never marked as spectator here, even if JoinAsSpectator is set. The appearance
    // fields keep their defaults while Refs::Ref is absent.
    PlayerMatchData mine;
    mine.Host = MatchManager::IAmHost;
    mine.Spec = !MatchManager::IAmHost && MatchManager::JoinAsSpectator;
    mine.Num = MatchManager::MyPeerID();
    mine.Name = Online().MyDisplayName().value_or("player");
    if (Refs::Ref) {
        mine.Col = Refs::Ref->LocalAppearance.Colour;
        mine.Bod = Refs::Ref->LocalAppearance.BodyNum;
        mine.Skil = Refs::Ref->LocalAppearance.Skill;
    }
    mine.gjID = Online().GetMyGamerjibeID();
    return mine;
}

}  // namespace

// Without an online record, callers get a shared static one, so they need no null check. Writes to
// it persist between calls until Clear replaces it.
MatchData& MatchManager::PendingMatchData() {
    static MatchData none;
    MatchData* lobby = Online().PendingMatchData();
    return lobby ? *lobby : none;
}

int MatchManager::MyPeerID() { return MyGSManager::WhatsMyPeerID(); }

void MatchManager::Hosting() {
    IAmHost = true;
    LobbySession = false;
    JoinAsSpectator = false;
    Clear();
}

// JoinAsSpectator is left alone, unlike in Hosting, because MyMatchData reads it later to announce
// this member as a spectator.
void MatchManager::Joining() {
    IAmHost = false;
    LobbySession = false;
    Clear();
}

void MatchManager::Clear() {
    IHaveRecievedFirstMatchData = false;
    AlreadyPlayedThis = false;
    LobbyPlayers.clear();
    SpawnManager::NewPreview();
    SendLobbyDataToAllPlayers::Reset();
    LobbyChat::Clear();
    PendingMatchData() = MatchData{};
    Online().SetRoundIsOver(false);
}

void MatchManager::OpenLobbyAsHost() {
    if (!IAmHost) Hosting();
    LobbySession = true;
    // The map comes before the host's own arrival, so that its seats are registered when
    // PlayerArrived looks for one.
    IChangedAMapOption(DefaultMapType::Arena, MapGenerationOptions{}, nullptr);
    PlayerArrived(MyMatchData());
}

void MatchManager::LobbyLoaded() {
    WritePendingMatchRecord(false, MapNumber(PendingMatchData()));
    // Lowering the flag reopens the lobby after a match: arrivals, ready marks and typing are
    // ignored while it is set.
    PendingMatchData().InProgress = false;
    ReloadExistingPendingMatch();
}

void MatchManager::ReloadExistingPendingMatch() {
    MatchMapData& map = PendingMatchData().MapData;
    if (map.MapData && map.MapData->Mir) map.MapData->MirrorAll();
    LoadLobbyMapPreview();
    ReSeatAllLobbyPlayers();
    NewRandomMap();
}

void MatchManager::NewRandomMap() {
    MatchMapData& map = PendingMatchData().MapData;
    if (IAmHost && map.MapType == DefaultMapType::Random) map.Rand = MapRandomizer::GetRandomDefaultMap();
}

// Used for kicks and for a departed host alike. Clear empties the record, so a caller must not use
// a member pointer taken from it afterwards.
void MatchManager::LeaveLobby(const std::string& message) {
    engine::Log::Info("Leaving the lobby: " + message);
    LeftWith = message;
    IAmHost = false;
    LobbySession = false;
    Clear();
    HostMatch::Exit();
    Online().EndInternetMatch();
    FrontEnd().RemoveBlockers();
    FrontEnd().ShowPopup(message);
    FrontEndServices::WhichMenuToGoto = Menus::MainMenu;
    FrontEnd().GotoMenu(Menus::MainMenu, true);
}

void MatchManager::LoadLobbyMapPreview() {
    MatchMapData& map = PendingMatchData().MapData;
    SpawnManager::NewPreview();
    // The loader hands the record to the preview's builder; the seats are the record's spawn
    // squares, registered once whoever builds the picture.
    std::shared_ptr<MapData> shown = MapLoader::LoadMap(map.MapType, map.CopyOfMapData(), PurposeForLoadMap::Lobby,
                                                        false, SpecialMatchType::Online);
    // With no map loaded, the new preview is left without registered seats.
    if (!shown) return;
    for (const MapSpawnSquareData& square : shown->SpawnSquares) LobbySpawnSquare{}.Init(square);
}

// A number already in the lobby is not added or seated again, but the record is still sent to
// everyone.
void MatchManager::PlayerArrived(const PlayerMatchData& pdata) {
    if (!IAmHost || PendingMatchData().InProgress) return;
    // The host's number is corrected before a newcomer is added, since that correction works only
    // while the host is alone in the list.
    SetHostReeealPlayerNum();
    MatchData& lobby = PendingMatchData();
    if (!lobby.GetPlayer(pdata.Num)) {
        // From here on the member is looked up in the lobby, so that seating works on the stored
        // record and not on the caller's copy.
        lobby.AddPlayer(pdata);
        // A member that came to watch stays among the spectators until the host seats it.
        if (pdata.Spec) PlayerSpawnMovedToSpectator(pdata.Num, true);
        else SpawnManager::NewPlayerArrived(*lobby.GetPlayer(pdata.Num));
        CreateLobbyPlayer(*lobby.GetPlayer(pdata.Num));
    }
    SendAllDataToAllPlayers();
}

// Replaces a host entry made before its real peer number was known. With one member numbered 1 and
// a peer ID of 3, the list is emptied and the host arrives again as 3. PlayerArrived calls back
// into this method, but the list is then empty, so the size check ends the recursion.
void MatchManager::SetHostReeealPlayerNum() {
    MatchData& lobby = PendingMatchData();
    if (lobby.Players.size() != 1 || MyPeerID() == 1 || lobby.Players[0].Num == MyPeerID()) return;
    SpawnManager::Clear();
    LobbyPlayers.clear();
    lobby.Players.clear();
    PlayerArrived(MyMatchData());
}

// A host has only its number to settle, while a member announces itself with its own record as
// JSON.
void MatchManager::SessionReady() {
    if (IAmHost) return SetHostReeealPlayerNum();
    if (Manager()) Manager()->IHaveArrived(engine::ToJsonText(MyMatchData()));
}

void MatchManager::SendAllDataToAllPlayers() { SendLobbyDataToAllPlayers::SendTheData(); }

void MatchManager::PlayerLeft(int playernum) {
    MatchData& lobby = PendingMatchData();
    const PlayerMatchData* leaver = lobby.GetPlayer(playernum);
    if (!leaver) return;
    // The line is built while leaver is valid; both LeaveLobby and RemovePlayer discard the record
    // it points to.
    const std::string leftLine = leaver->Name + " " + Constants::GetRandomString(RandomStrings::HasLeft);
    LobbyChat::TextRecieved(leftLine, playernum);
    if (lobby.InProgress && Refs::Ref)
        if (Player* player = Refs::Ref->GetPlayer<Player>(playernum)) player->Died();
    if (leaver->Host && !IAmHost) {
        // The lobby ends with its host: its record lives under the host's account. A running
        // match plays on as a disconnect.
        if (!lobby.InProgress) LeaveLobby(leftLine);
        return;
    }
    if (!IAmHost) return;
    // The seat is given up before RemovePlayer, because leaver points into the list being changed.
    // During a match there is no lobby seat to free.
    if (!lobby.InProgress) SpawnManager::PlayerLeft(*leaver);
    LobbyPlayers.erase(playernum);
    lobby.RemovePlayer(playernum);
    SendAllDataToAllPlayers();
}

// Seats are assigned before the avatars are rebuilt from the same records.
void MatchManager::ReSeatAllLobbyPlayers() {
    ReSetPlayerDataSpawnPositions();
    ReCreateLobbyPlayers();
}

void MatchManager::ReSetPlayerDataSpawnPositions() {
    // Earlier seating is forgotten first, or members would compete with their own old places. They
    // are then seated in record order, and spectators take no seat.
    SpawnManager::Clear();
    for (PlayerMatchData& record : PendingMatchData().Players)
        if (!record.Spec) SpawnManager::NewPlayerArrived(record);
}

// Ready marks survive the rebuild because they are copied from Rdy, while typing and hidden marks
// start as false.
void MatchManager::ReCreateLobbyPlayers() {
    LobbyPlayers.clear();
    for (const PlayerMatchData& record : PendingMatchData().Players) CreateLobbyPlayer(record);
}

// An avatar already present under this number is kept unchanged.
void MatchManager::CreateLobbyPlayer(const PlayerMatchData& pdata) {
    LobbyPlayers.try_emplace(pdata.Num, LobbyPlayer{pdata.Num, pdata.Rdy, false, false});
}

void MatchManager::PlayerSpawnMoved() { SendAllDataToAllPlayers(); }

// PlayerArrived passes true for dontsendData because it sends the whole record itself once the
// newcomer is complete.
void MatchManager::PlayerSpawnMovedToSpectator(int playernum, bool dontsendData) {
    if (PlayerMatchData* record = PendingMatchData().GetPlayer(playernum)) {
        record->LR = LeftRight::Left;
        record->Spec = true;
        record->SpawnPos = Coord::Null;
    }
    if (!dontsendData) SendAllDataToAllPlayers();
}

void MatchManager::KickPlayer(int playernum) {
    if (!IAmHost || playernum == MyPeerID()) return;
    if (Manager()) Manager()->ImKickingYou(playernum);
    // The member stays in the record, listed as kicked, until its departure reaches PlayerLeft.
    if (auto avatar = LobbyPlayers.find(playernum); avatar != LobbyPlayers.end()) avatar->second.Hidden = true;
}

// The others are told first, because the local call can start the launch at once when this is the
// last member to get ready.
void MatchManager::ImReady(bool ready) {
    if (Manager()) Manager()->ImReady(ready);
    OtherPlayerIsReady(MyPeerID(), ready);
}

// Readiness is kept twice: on the avatar, and in the record, which is what the launch check reads
// and what travels to members.
void MatchManager::OtherPlayerIsReady(int playernum, bool ready) {
    if (PendingMatchData().InProgress) return;
    if (auto avatar = LobbyPlayers.find(playernum); avatar != LobbyPlayers.end()) avatar->second.Ready = ready;
    SetPlayerReady(playernum, ready);
    CheckreadinessOfAll();
}

void MatchManager::SetPlayerReady(int playernum, bool ready) {
    for (PlayerMatchData& record : PendingMatchData().Players)
        if (record.Num == playernum) record.Rdy = ready;
}

// Counts distinct teams, not players: seated members on teams 1, 1 and 2 plus a spectator give 2.
int MatchManager::HowManyTeamsInGame() {
    std::set<int> teams;
    for (const PlayerMatchData& record : PendingMatchData().Players)
        if (!record.Spec) teams.insert(record.Team);
    return static_cast<int>(teams.size());
}

void MatchManager::CheckreadinessOfAll() {
    // At least one team must be seated. With spectators alone, the loop below would find nobody
    // unready and the match would launch.
    if (!IAmHost || HowManyTeamsInGame() < 1) return;
    for (const PlayerMatchData& record : PendingMatchData().Players)
        if (!record.Spec && !record.Rdy) return;
    LaunchMatch();
}

// The record goes out before the wait, so the acknowledgements concern the version the match
// starts with. If some members do not answer, the blocker is lifted, they are named, and the ready
// marks here are cleared so that the next ready message does not find everyone else still ready.
void MatchManager::LaunchMatch() {
    SendAllDataToAllPlayers();
    FrontEnd().CreateBlocker("starting match...");
    SendLobbyDataToAllPlayers::WaitTillAllGotTheData(ActuallyLaunchMatch, [](const std::vector<std::string>& missing) {
        std::string names;
        for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
        FrontEnd().RemoveBlockers();
        FrontEnd().ShowPopup("Cannot start: no answer from " + names);
        for (PlayerMatchData& record : PendingMatchData().Players) record.Rdy = false;
        for (auto& [num, avatar] : LobbyPlayers) avatar.Ready = false;
    });
}

void MatchManager::ActuallyLaunchMatch() {
    const MatchData& lobby = PendingMatchData();
    WritePendingMatchRecord(true, MapNumber(lobby));
    AlreadyPlayedThis = true;
    // The random map's index travels with the launch, so members load the map the host picked.
    if (Manager()) Manager()->ImLaunchingMatch(lobby.MapData.MapType == DefaultMapType::Random, lobby.MapData.Rand);
    LoadMatch();
}

// A host, or a device already in the match, ignores the message, so a repeated launch does not
// restart anything. When random is false, the map stays as the last record gave it.
void MatchManager::HostLaunchedMatch(bool random, int randomIndex) {
    MatchData& lobby = PendingMatchData();
    if (IAmHost || lobby.InProgress) return;
    if (random) {
        lobby.MapData.MapType = DefaultMapType::Random;
        lobby.MapData.Rand = randomIndex;
    }
    AlreadyPlayedThis = true;
    LoadMatch();
}

void MatchManager::LoadMatch() {
    MatchData& lobby = PendingMatchData();
    engine::Log::Info("The lobby's match begins with " + std::to_string(lobby.Players.size()) + " members");
    // Set before the match is handed over, so that lobby messages arriving from now on no longer
    // change readiness or typing.
    lobby.InProgress = true;
    Online().SetRoundIsOver(false);
    if (GameMaster* gm = GameMaster::Current()) gm->CustomMatchLaunched(lobby);
}

void MatchManager::OtherPlayerIsTyping(int playernum, bool isornot) {
    if (PendingMatchData().InProgress) return;
    if (auto avatar = LobbyPlayers.find(playernum); avatar != LobbyPlayers.end()) avatar->second.Typing = isornot;
}

void MatchManager::IChangedAMapOption(DefaultMapType maptype, MapGenerationOptions pcgOptions,
                                      std::shared_ptr<MapData> custommap) {
    if (!IAmHost) return;
    WritePendingMatchRecord(false, static_cast<int>(maptype));
    MatchMapData& map = PendingMatchData().MapData;
    map.MapType = maptype;
    // Dropped first so that no earlier custom or generated map lingers; Custom and Procedural fill
    // it again below, while other types leave it null.
    map.MapData = nullptr;
    if (maptype == DefaultMapType::Random) map.Rand = MapRandomizer::GetRandomDefaultMap();
    else if (maptype == DefaultMapType::Custom) map.MapData = std::move(custommap);
    else if (maptype == DefaultMapType::Procedural) map.MapData = MapGenerator::GenerateMap(pcgOptions);
    // The order matters: the preview registers the seats, reseating writes them into the members'
    // records, and only then is the record sent.
    LoadLobbyMapPreview();
    ReSeatAllLobbyPlayers();
    SendAllDataToAllPlayers();
    GameOptionsManager::GotNewMatchDataFromHost();
}

void MatchManager::IChangedGameOptionInt(MatchGameOptions whatChanged, int newValue) {
    if (!IAmHost) return;
    // The options live inside the map data, which is null for types other than Custom and
    // Procedural, so an empty one is made before writing.
    CreateEmptyMapMapData();
    if (whatChanged == MatchGameOptions::MaxZaptorSize) PendingMatchData().MapData.MapData->GameOptions.MaxZaptorSize = newValue;
    SendAllDataToAllPlayers();
}

void MatchManager::IChangedGameOptionBool(MatchGameOptions whatChanged, bool newValue) {
    if (!IAmHost) return;
    CreateEmptyMapMapData();
    PendingMatchData().MapData.MapData->GameOptions.SetBool(whatChanged, newValue);
    SendAllDataToAllPlayers();
}

void MatchManager::CreateEmptyMapMapData() {
    MatchMapData& map = PendingMatchData().MapData;
    if (!map.MapData) map.MapData = std::make_shared<MapData>();
}

// The first record opens the lobby menu and sends the arrival line; the flag keeps later records
// from repeating either.
void MatchManager::HostSentAllData(MatchData matchdata) {
    if (IAmHost) return;
    if (!IHaveRecievedFirstMatchData) {
        FrontEnd().GotoMenu(Menus::Lobby, false);
        if (Manager())
            Manager()->IChatted(Online().MyDisplayName().value_or("") + " " +
                                Constants::GetRandomString(RandomStrings::HasArrived));
        IHaveRecievedFirstMatchData = true;
    }
    MatchData& lobby = PendingMatchData();
    // The local flag outlasts the host's copy, so a record can neither start nor end the match
    // here; starting is left to HostLaunchedMatch. During a match the record is still replaced,
    // but preview and seats are left alone.
    matchdata.InProgress = lobby.InProgress;
    lobby = std::move(matchdata);
    if (lobby.InProgress) return;
    LoadLobbyMapPreview();
    ReSeatAllLobbyPlayers();
    GameOptionsManager::GotNewMatchDataFromHost();
}

// Also false while the record holds no entry for this device, as before the host's first record
// arrives.
bool MatchManager::AmISpectator() {
    const PlayerMatchData* mine = PendingMatchData().GetPlayer(MyPeerID());
    return mine && mine->Spec;
}
