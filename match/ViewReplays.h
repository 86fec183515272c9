#pragma once
// The saved replays: every readable ".zvrec2" file of the replays folder (not its subfolders),
// each prepared for playback and carrying its path. The replay list and the attract mode read
// them; an unreadable or malformed file is logged and left out.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match/MatchRecording.h"

struct ViewReplays {
    ViewReplays() = delete;

    // Larger files are refused unread; a whole recorded round is far smaller.
    static constexpr std::uintmax_t MaxReplayFileBytes = 64u << 20;

    // In the order the folder lists them; empty when the folder is missing.
    static std::vector<std::shared_ptr<MatchRecording>> GetSavedMatchRecordings();
    // One file, read and prepared; null (logged as "<path> Playback deserialize failed!!") when it
    // cannot be read.
    static std::shared_ptr<MatchRecording> DeserializeJson(const std::string& filepath);
};
