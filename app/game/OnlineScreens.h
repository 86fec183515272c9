#pragma once
// The account screen ("AccountMenu") and the name screen ("MenuChangeUserName") as panels for the
// menu builder: the online subsystem's screen components laid out as plain rows of labels, text
// fields and buttons under a panel root, with their menu changes going to the menu scene.

struct OnlineScreens {
    OnlineScreens() = delete;

    // Registers both panel templates; again changes nothing.
    static void Register();
};
