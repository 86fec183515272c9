/*
 * Routes each lobby message to the chat, the match coordination or the record sender, keeping no
 * state of its own.
 */
#include "online/LobbyReceiver.h"

#include "core/Constants.h"
#include "engine/Json.h"
#include "online/LobbyChat.h"
#include "online/MatchManager.h"
#include "online/SendLobbyDataToAllPlayers.h"

void LobbyReceiver::OtherIsTyping(int sender, bool typing) { MatchManager::OtherPlayerIsTyping(sender, typing); }

void LobbyReceiver::OtherHasChatted(int sender, const std::optional<std::string>& line) {
    LobbyChat::PeerChatted(sender, line);
}

// Text that does not parse is dropped. Num and Host are overwritten after parsing, so whatever the
// peer wrote there has no effect. PlayerArrived then ignores the arrival unless this device is the
// host and the match has not begun.
void LobbyReceiver::OtherHasJustJoinedLobby(int sender, const std::string& playerMatchDataJson) {
    PlayerMatchData arrived;
    if (!engine::FromJsonText(playerMatchDataJson, arrived, "arriving player")) return;
    arrived.Num = sender;
    arrived.Host = false;
    MatchManager::PlayerArrived(arrived);
}

void LobbyReceiver::HostUploadedLobbyDataIWillGetIt(const std::string& lobbyid) {
    SendLobbyDataToAllPlayers::GetTheData(lobbyid);
}

void LobbyReceiver::OtherIsReady(int sender, bool ready) { MatchManager::OtherPlayerIsReady(sender, ready); }

void LobbyReceiver::OtherHasLaunchedMatch(bool random, int randommap) {
    MatchManager::HostLaunchedMatch(random, randommap);
}

void LobbyReceiver::OtherHasKickedMe() {
    MatchManager::LeaveLobby(Constants::GetRandomString(RandomStrings::UGotKicked));
}

void LobbyReceiver::OtherHasGotTheData(int sender, int hash) { SendLobbyDataToAllPlayers::IgotTheData(sender, hash); }
