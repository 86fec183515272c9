#pragma once
// The menu's Tutorial entry: the intro replay from the resource "tutedemo", then the missions
// (straight to the missions in the new event mode).

#include <memory>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Handle.h"

class MatchRecording;

struct HybridTutorial {
    HybridTutorial() = delete;

    static constexpr const char* ReplayResource = "tutedemo";
    // The menu's music, carried on through the intro replay (the replay's arena adopts it) and
    // gone at the hand-over to the missions.
    static inline engine::Handle<engine::GameObject> MenuMusic;

    static void TutorialButtonPressed();
    // Loads the recording and plays it; to the missions at once when it cannot be read.
    static void PlayTheReplay();
    static void ReplayDone();
    // A kept menu music that no intro replay took over (its arena never started) goes, so that
    // the next menu scene does not play two.
    static void DropUnadoptedMenuMusic();
    // The recording in the text, prepared for playback; null (logged) when it is none.
    static std::shared_ptr<MatchRecording> ReadRecording(std::string_view text);
};
