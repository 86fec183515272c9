#pragma once
// Extra people at this device in a lobby: each press of the lobby's add button hands the match
// coordination one more local record, numbered on from 2 ("player 2", "player 3", ...) until a new
// lobby starts the count again.

struct AddPlayerToLocalLobby {
    AddPlayerToLocalLobby() = delete;

    inline static int startIndex = 2;

    static void NewLobby() { startIndex = 2; }
    static void AddOne();
};
