#pragma once
// The lobby chat's lines and typing marks. A line sent here shows at once and goes to the other
// members (real-time code 101); typing is announced when the input goes from empty to not empty
// and its end when it goes back to empty (code 100). Lines are not filtered, but they are bounded
// and plain text: the window shows them without markup, and a received line that does not start
// with its sender's own name is shown under that name, so no peer speaks for another.

#include <optional>
#include <string>
#include <vector>

struct ChatLine {
    std::string Text;
    int Sender = 0;  // the member's number; its palette colours the line
};

struct LobbyChat {
    LobbyChat() = delete;

    static constexpr std::size_t MaxLineLength = 200;
    static constexpr std::size_t MaxLines = 100;

    // Whether a chat window is open: without one received lines are dropped.
    inline static bool WindowOpen = false;
    inline static std::vector<ChatLine> Lines;
    // Lines taken since the last Clear (the oldest of Lines go beyond MaxLines).
    inline static std::size_t Received = 0;

    static void TextRecieved(const std::optional<std::string>& txt, int playernum);
    // A line from a peer: as TextRecieved, held to its sender's name.
    static void PeerChatted(int sender, const std::optional<std::string>& txt);
    // The local player sends what it typed (nothing for an empty input).
    static void TextSent(const std::string& typed);
    static void BroadcastText(const std::string& txt);
    // Called with the input's length whenever it may have changed.
    static void CheckImTyping(std::size_t inputLength);
    static void Clear();

private:
    inline static std::size_t lastInputLength_ = 0;
};
