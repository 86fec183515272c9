#pragma once
// What the arena, the maps and the match ask of online play: the backend manager's session state
// and senders, the duplicate-block check, the lobby's match coordination and screens, matchmaking
// and the tournament glue. The online subsystem installs the real service; until then (and in
// every offline run) the defaults below answer: no session, peer id 1, nothing sent, no lobby.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Callbacks.h"
#include "core/PlayerAppearance.h"
#include "core/UniqueBlockID.h"
#include "core/net/MatchMessages.h"
#include "core/services/Service.h"
#include "engine/OrderedMap.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
enum class Menus : int;
class MapData;
class MatchData;
class MatchGameOptionsData;
class OldMatch;
struct PlayerMatchData;

class OnlineServices {
public:
    virtual ~OnlineServices() = default;

    // Backend manager state.
    virtual bool RealTimeSessionInProgress() const { return false; }
    virtual bool IamLoggedOn() const { return false; }
    // Empty before login.
    virtual std::optional<std::string> MyDisplayName() const { return std::nullopt; }
    // This device's peer id (its player number online); 1 without a session.
    virtual int WhatsMyPeerID() const { return 1; }

    // Sends an in-match message to the other peers; nothing while no session runs.
    virtual void Send(const MatchMessage& message) { (void)message; }
    virtual void SaveAppearancetoServer(const PlayerAppearance& appearance) { (void)appearance; }
    // Calls agreed once the decided round's result is final: at once, unless an online match
    // against a person must first hear that the other side holds the same result; failed hears why
    // it never will be (the link to the other player failed).
    virtual void WhenRoundResultFinal(EmptyCallback agreed, StringDel failed) {
        (void)failed;
        if (agreed) agreed();
    }
    virtual void EndInternetMatch() {}
    virtual void CheckAmIUpToDate() {}
    // The version check has answered, and whether this build may play online; offline it never
    // answers.
    virtual bool CheckedUpToDate() const { return false; }
    virtual bool UpToDate() const { return false; }
    // The player's control preferences on the backend: the reply target hears the stored text
    // only for a reply without errors (never offline); saving only logs the reply.
    virtual void GetControlPrefsFromGS(StringDel gotControls) { (void)gotControls; }
    virtual void SetControlPrefsOnGS(const std::string& controlsJson) { (void)controlsJson; }
    // A text under key in the data of the backend property shortCode; the target hears nothing
    // without one (always offline).
    virtual void GetPropertyText(const std::string& shortCode, const std::string& key, StringDel gotText) {
        (void)shortCode, (void)key, (void)gotText;
    }
    // Makes the panel the menus' news panel: shown, with the news in display, once there is news.
    virtual void ShowNewsOn(engine::GameObject& panel, engine::Text& display) { (void)panel, (void)display; }
    // Makes the widget the menus' automatic search: `looking` shows while it searches (stop ends
    // the search), `look` while it does not (pressing it searches again); it is off in the menus
    // where another search or the lobby runs. currentMenu names the open menu.
    virtual void RunAutomatcher(engine::GameObject& widget, engine::GameObject& looking, engine::Button& stop,
                                engine::Button& look, std::function<std::optional<Menus>()> currentMenu) {
        (void)widget, (void)looking, (void)stop, (void)look, (void)currentMenu;
    }

    // Duplicate blocks of an online match against a person; nothing otherwise.
    virtual void DestroyDupesOnGrid(const UniqueBlockID& id) { (void)id; }
    virtual void BlockPickedUpByRemote(const UniqueBlockID& id, int playernum) { (void)id, (void)playernum; }

    // Match coordination of custom (lobby) matches.
    virtual MatchData* PendingMatchData() { return nullptr; }
    // The DefaultMapType value of the pending match's map choice, when there is a pending match.
    virtual std::optional<int> PendingMapType() const { return std::nullopt; }
    // The game options of the pending match's map record, when that whole chain is present.
    virtual const MatchGameOptionsData* PendingGameOptions() const { return nullptr; }
    virtual bool IAmHost() const { return false; }
    virtual bool Local() const { return false; }
    virtual bool AlreadyPlayedThis() const { return false; }
    virtual bool RoundIsOver() const { return false; }
    virtual void SetRoundIsOver(bool over) { (void)over; }
    virtual engine::OrderedMap<int, int>* Scores() { return nullptr; }
    virtual bool AmISpectator() const { return false; }
    virtual void ClearMatchCoordination() {}
    virtual void PlayerDied(int playernum) { (void)playernum; }
    // The host takes a new member into the lobby (also an extra person at this device).
    virtual void PlayerArrived(const PlayerMatchData& pdata) { (void)pdata; }
    // whatChanged is a MatchGameOptions value.
    virtual void IChangedGameOptionInt(int whatChanged, int newValue) { (void)whatChanged, (void)newValue; }
    virtual void IChangedGameOptionBool(int whatChanged, bool newValue) { (void)whatChanged, (void)newValue; }

    // Matchmaking. With nothing searching, stopping is done at once.
    virtual void SearchForMatch() {}
    virtual void StopSearch(EmptyCallback whenover) {
        if (whenover) whenover();
    }
    virtual void ExitHosting() {}
    // Lays the tile that leaves the practice arena in the arena's exit door (shown with the door).
    virtual void BuildExitDoor(engine::GameObject& door) { (void)door; }
    // Hosts a custom one-against-one match (waiting in the practice arena for someone to join);
    // needs the backend, so nothing happens offline.
    virtual void HostACustomMatch(bool externalLobby, const std::string& externalId) {
        (void)externalLobby, (void)externalId;
    }
    // Makes this device the host of a fresh lobby on the default arena, seated, before the lobby
    // menu opens.
    virtual void OpenLobbyAsHost() {}

    // Lobby and host-game screens (absent offline). maptype is a DefaultMapType value.
    virtual bool LobbyExists() const { return false; }
    // map: the chosen map record, shared with the list that offered it; null for built-in types.
    virtual void LobbyMapSelected(int maptype, bool onInit, std::shared_ptr<MapData> map) {
        (void)maptype, (void)onInit, (void)map;
    }
    // whichtab is a MapTabs value.
    virtual void LobbyTabPressed(int whichtab) { (void)whichtab; }
    virtual bool HostGameExtraExists() const { return false; }
    virtual void HostGameExtraMapSelected(int maptype) { (void)maptype; }

    // Tournament service.
    virtual std::string GetMyGamerjibeID() const { return {}; }
    virtual void TellGamerJibeMatchIsOver(int deadnum, bool sendifNotHost) {
        (void)deadnum, (void)sendifNotHost;
    }
    // The end of each round of a lobby match, on its host. The service takes no results.
    virtual void TellGamerjibeLobbyMatchIsOver() {}
};

inline OnlineServices& Online() {
    return Service<OnlineServices>::Get();
}

// The team of the player whose number is this device's peer id; 0 when there is none.
int WhatsMyTeamNum();
