#pragma once
// The game's music, synthesised in code on one musical timeline at 96 beats a minute (a beat is
// 0.625 s): a four-beat count-in, then a groove from beat 3 whose pattern repeats every 20 beats,
// so the loop from beat 19 (11.875 s) to beat 119 (74.375 s) is seamless and "go" falls on beat 3
// (1.875 s). The menu intro runs one beat ahead of the menu loop, so that 12.5005 s into the intro
// is 11.875 s into the loop. Also the calm loops, the stings and the menu's interface sounds.
//
// Each clip knows its length at once, so headless runs loop and jump exactly as the window does;
// its samples are made only for a backend that plays sound (engine/SoundClips.h).

#include <memory>
#include <string_view>

#include "engine/Audio.h"

struct MusicClips {
    MusicClips() = delete;

    static constexpr float Beat = 0.625f;
    static constexpr float IntroLength = 13.5f;
    static constexpr float LoopLength = 75.0f;
    static constexpr float ChillLength = 25.0f;

    static constexpr const char* MenuIntro = "menu intro";
    static constexpr const char* MenuLoop = "menu loop";
    static constexpr const char* MenuChill = "menu chill";
    static constexpr const char* MatchMusic = "match music";
    static constexpr const char* WaitingMusic = "waiting music";
    static constexpr const char* ChillMusic = "chill music";
    static constexpr const char* Victory = "sting victory";
    static constexpr const char* Defeat = "sting defeat";
    static constexpr const char* FoundMatch = "sting found match";
    static constexpr const char* Select = "menu select";
    static constexpr const char* Activate = "menu activate";
    static constexpr const char* Negatory = "refusal";

    // Any of the names above (and every other clip of the game); null for unknown names.
    static std::shared_ptr<const engine::AudioClip> Get(std::string_view name);
};
