#pragma once
// The lobby record as it travels between the lobby's devices: the host posts this text to the
// backend, each member reads it back and acknowledges it with the text's hash. The text carries
// the device's InProgress flag first, so an acknowledgement from a member whose match state
// differs from the host's never counts. Replay files keep the record's own form (without it).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "match/MatchData.h"

struct LobbyRecord {
    LobbyRecord() = delete;

    static std::string Text(const MatchData& data);
    // Logs "couldnt parse lobby data from json" and gives nothing for text that is no record.
    static std::optional<MatchData> Read(std::string_view text);
    // 32-bit FNV-1a of the text, the same on every device.
    static int Hash(std::string_view text);
};
