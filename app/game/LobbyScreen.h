#pragma once
// The lobby screen laid out for the menus ("LobbyMenu"): on the left the host's map choice (tabs,
// the map list, the procedural options with their generate button) or, on a member, a note that
// the host picks; on the right the members with their marks, the chat, the match options (the
// host's to change, a member's to read) and the ready and back buttons. Between them the map camera draws the preview with its seats and the members' avatars,
// which the host drags.

struct LobbyScreen {
    LobbyScreen() = delete;

    static void Register();
};
