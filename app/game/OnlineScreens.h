#pragma once
// The account screen ("AccountMenu") and the name screen ("MenuChangeUserName") as panels for the
// menu builder: the online subsystem's screen components laid out as plain rows of labels, text
// fields and buttons under a panel root, with their menu changes going to the menu scene; and the
// menu scene's news box fed with the backend's news.

struct OnlineScreens {
    OnlineScreens() = delete;

    // Registers both panel templates and the news feed of the menu scene; call after the menu
    // scene is registered.
    static void Register();
};
