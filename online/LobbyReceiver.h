#pragma once
// The lobby's side of its real-time messages: typing and chat lines to the chat and the avatars,
// arrivals to the host, the host's announced records, readiness, launch and kick to the match
// coordination, acknowledgements to the record sender.

#include "online/LobbyMessages.h"

class LobbyReceiver : public LobbyMessageReceiver {
public:
    void OtherIsTyping(int sender, bool typing) override;
    void OtherHasChatted(int sender, const std::optional<std::string>& line) override;
    // The newcomer's record counts only under its own number, and never as the host.
    void OtherHasJustJoinedLobby(int sender, const std::string& playerMatchDataJson) override;
    void HostUploadedLobbyDataIWillGetIt(const std::string& lobbyid) override;
    void OtherIsReady(int sender, bool ready) override;
    void OtherHasLaunchedMatch(bool random, int randommap) override;
    void OtherHasKickedMe() override;
    void OtherHasGotTheData(int sender, int hash) override;
};
