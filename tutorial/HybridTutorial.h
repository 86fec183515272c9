#pragma once
// The menu's Tutorial entry: the intro replay from the resource "tutedemo", then the missions
// (straight to the missions in the new event mode).

#include <memory>
#include <string_view>

class MatchRecording;

struct HybridTutorial {
    HybridTutorial() = delete;

    static constexpr const char* ReplayResource = "tutedemo";

    static void TutorialButtonPressed();
    // Loads the recording and plays it; to the missions at once when it cannot be read.
    static void PlayTheReplay();
    static void ReplayDone();
    // The recording in the text, prepared for playback; null (logged) when it is none.
    static std::shared_ptr<MatchRecording> ReadRecording(std::string_view text);
};
