#pragma once
// Online play as the lower folders see it: the backend manager's state and senders, the
// duplicate-block check, the version gate, the stored control preferences, the practice arena's
// matchmaking search and hosting, and the host-game menu. The lobby's parts are those of a lobby
// on this device (custom matches and their replays) until the online lobby is installed.

#include "match/LocalMatchCoordination.h"

class OnlineService : public LocalMatchCoordination {
public:
    bool RealTimeSessionInProgress() const override;
    bool IamLoggedOn() const override;
    std::optional<std::string> MyDisplayName() const override;
    int WhatsMyPeerID() const override;

    void Send(const MatchMessage& message) override;
    void SaveAppearancetoServer(const PlayerAppearance& appearance) override;
    void WhenRoundResultFinal(EmptyCallback agreed, StringDel failed) override;
    void EndInternetMatch() override;
    void CheckAmIUpToDate() override;
    bool CheckedUpToDate() const override;
    bool UpToDate() const override;
    void GetControlPrefsFromGS(StringDel gotControls) override;
    void SetControlPrefsOnGS(const std::string& controlsJson) override;
    void GetPropertyText(const std::string& shortCode, const std::string& key, StringDel gotText) override;
    void ShowNewsOn(engine::GameObject& panel, engine::Text& display) override;
    void RunAutomatcher(engine::GameObject& widget, engine::GameObject& looking, engine::Button& stop,
                        engine::Button& look, std::function<std::optional<Menus>()> currentMenu) override;

    void DestroyDupesOnGrid(const UniqueBlockID& id) override;
    void BlockPickedUpByRemote(const UniqueBlockID& id, int playernum) override;

    void SearchForMatch() override;
    void StopSearch(EmptyCallback whenover) override;
    void ExitHosting() override;
    void BuildExitDoor(engine::GameObject& door) override;
    void HostACustomMatch(bool externalLobby, const std::string& externalId) override;

    // The lobby's match coordination (a lobby on this device keeps the local one's).
    bool IAmHost() const override;
    bool AlreadyPlayedThis() const override;
    bool AmISpectator() const override;
    void ClearMatchCoordination() override;
    void PlayerArrived(const PlayerMatchData& pdata) override;
    void IChangedGameOptionInt(int whatChanged, int newValue) override;
    void IChangedGameOptionBool(int whatChanged, bool newValue) override;
    void OpenLobbyAsHost() override;

    std::string GetMyGamerjibeID() const override;

    bool LobbyExists() const override;
    void LobbyMapSelected(int maptype, bool onInit, std::shared_ptr<MapData> map) override;
    void LobbyTabPressed(int whichtab) override;

    bool HostGameExtraExists() const override;
    void HostGameExtraMapSelected(int maptype) override;
};
