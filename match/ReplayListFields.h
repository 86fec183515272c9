#pragma once
// What the replay list shows of a replay, read without the rest: the top-level values
// "DatePlayedTicks", "MyPlayerNum" and "MatchData" of a ".zvrec2" file. The game writes them
// first, so reading stops where "MatchData" ends and the action lists are never read.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Json.h"

namespace ReplayListFields {

// An object holding those keys that the file has; nothing (logged with the path and the reason)
// when the file is not a regular file within maxBytes, cannot be opened, is not a JSON object or
// breaks off or nests too deep before its list fields are read.
std::optional<engine::Json> Read(const std::string& path, std::uintmax_t maxBytes);

}  // namespace ReplayListFields
