#pragma once
// The host/join/spectate menu laid out for the menus ("JoinHostSpectate"): Host opens the
// host-game menu to host a lobby on the map picked there, Join opens the custom-match browser,
// and Spectate the browser too, joining the picked lobby as a spectator.

struct HostJoinSpectateScreen {
    HostJoinSpectateScreen() = delete;

    static void Register();
};
