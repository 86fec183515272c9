#pragma once
// Where replays are saved and what their files are called.

#include <string>

#include "match/ReplayDates.h"

struct ReplayFilePaths {
    ReplayFilePaths() = delete;

    static constexpr const char* rectype = ".zvrec2";

    // The general date-and-time text of now with every backslash, "/" and space made "_" and every
    // ":" made ".", then ".zvrec2": "12_18_2026_00.16.49.zvrec2".
    static std::string GetFileName();
    static std::string FileNameFor(LocalDateTime when);
    // "Replays" in the persistent data folder, or in the application data in an exhibition build.
    static std::string GetFilePath();
};
