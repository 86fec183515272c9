#pragma once
// Where the lobby's real-time messages (ops 100-107) go once the packet dispatcher has checked
// them. The lobby installs its receiver; until then they are logged and dropped. Every call
// names the sending peer, which the lobby holds each claim to.

#include <memory>
#include <optional>
#include <string>

class LobbyMessageReceiver {
public:
    virtual ~LobbyMessageReceiver() = default;

    virtual void OtherIsTyping(int sender, bool typing) = 0;
    // The chat line is none when the message carried no text.
    virtual void OtherHasChatted(int sender, const std::optional<std::string>& line) = 0;
    virtual void OtherHasJustJoinedLobby(int sender, const std::string& playerMatchDataJson) = 0;
    virtual void HostUploadedLobbyDataIWillGetIt(const std::string& lobbyid) = 0;
    virtual void OtherIsReady(int sender, bool ready) = 0;
    virtual void OtherHasLaunchedMatch(bool random, int randommap) = 0;
    virtual void OtherHasKickedMe() = 0;
    virtual void OtherHasGotTheData(int sender, int hash) = 0;

    inline static std::unique_ptr<LobbyMessageReceiver> Installed;
};
