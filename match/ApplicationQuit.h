#pragma once
// Quitting the game: the stored preferences are saved, then the program's loop is asked to stop.
// The program installs how its loop stops (the window closes, a headless run ends); without one
// the request is only remembered, for the loop or a test to read.

#include <functional>

struct ApplicationQuit {
    ApplicationQuit() = delete;

    static void Quit();
    static bool Requested();
    // False when the preferences could not be saved on quitting (the log says where and why).
    static bool PreferencesSaved();
    // How the running loop stops; null forgets it. Clears an earlier request.
    static void SetStopper(std::function<void()> stop);
};
