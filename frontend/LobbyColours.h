#pragma once
// Colours of lobby members for the lobby chat.

#include "engine/Mathf.h"

struct LobbyColours {
    LobbyColours() = delete;

    // The highlight colour of the member's palette while a custom match is pending and lists that
    // player; pure green otherwise.
    static engine::Color HighLightColorFromPlayerNum(int playernum);
};
