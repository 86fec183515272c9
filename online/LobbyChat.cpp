/*
 * Keeps the lobby's chat log and passes typed lines and typing marks to the backend manager. Lines
 * from this device and from peers both end in TextRecieved, the one place that adds to the log and
 * holds it to its limits.
 */
#include "online/LobbyChat.h"

#include "core/Tools.h"
#include "online/MatchManager.h"
#include "online/MyGSManager.h"

namespace {

std::string Bounded(const std::string& text) {
    return Tools::TruncateString(text, static_cast<int>(LobbyChat::MaxLineLength));
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

void LobbyChat::TextRecieved(const std::optional<std::string>& txt, int playernum) {
    // With the window closed a line is dropped, not kept for later.
    if (!txt || !WindowOpen) return;
    Lines.push_back({Bounded(*txt), playernum});
    // Counts accepted lines, including those pushed out since: after MaxLines + 1 of them the log
    // holds MaxLines.
    ++Received;
    if (Lines.size() > MaxLines) Lines.erase(Lines.begin());
}

void LobbyChat::PeerChatted(int sender, const std::optional<std::string>& txt) {
    if (!txt) return;
    // The sender's name is added only once. For Ann, "hi" becomes "Ann: hi", while "Ann: hi" and
    // "Ann joined" pass unchanged.
    const PlayerMatchData* record = MatchManager::PendingMatchData().GetPlayer(sender);
    // A member not in the record yet is announcing its own arrival; it is shown as sent.
    if (record && !StartsWith(*txt, record->Name + ": ") && !StartsWith(*txt, record->Name + " "))
        return TextRecieved(record->Name + ": " + *txt, sender);
    TextRecieved(*txt, sender);
}

void LobbyChat::TextSent(const std::string& typed) {
    if (typed.empty()) return;
    const std::string name = MyGSManager::Instance && MyGSManager::Instance->MyDisplayName
                                 ? *MyGSManager::Instance->MyDisplayName
                                 : std::string();
    // Cut after the name is added, so the name counts towards the limit.
    BroadcastText(Bounded(name + ": " + typed));
    lastInputLength_ = 0;
}

void LobbyChat::BroadcastText(const std::string& txt) {
    TextRecieved(txt, MatchManager::MyPeerID());
    if (MyGSManager::Instance) MyGSManager::Instance->IChatted(txt);
}

void LobbyChat::CheckImTyping(std::size_t inputLength) {
    if (MyGSManager::Instance) {
        // Only changes between empty and filled are reported: lengths 0, 1, 2, 0 send true at 1,
        // nothing at 2 and false at the last 0.
        if (lastInputLength_ == 0 && inputLength > 0) MyGSManager::Instance->ImTyping(true);
        if (lastInputLength_ > 0 && inputLength == 0) MyGSManager::Instance->ImTyping(false);
    }
    lastInputLength_ = inputLength;
}

void LobbyChat::Clear() {
    Lines.clear();
    Received = 0;
    lastInputLength_ = 0;
}
