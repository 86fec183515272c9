#pragma once
// Control messages on channel 0: one JSON object per packet. Requests carry an id and an op;
// replies echo the id with "ok" or "error"; notifications carry "notify" and no id.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace server {

using Json = nlohmann::json;

// Parses a received control message: refuses (with the reason in `why`) text over the size limit,
// nested deeper than the depth limit, not valid JSON or not an object. Never throws.
std::optional<Json> ParseControlMessage(std::span<const std::uint8_t> bytes, std::string* why = nullptr);

// The deepest nesting of arrays and objects in JSON text (strings are skipped).
int JsonNestingDepth(std::string_view text);

std::string OkReply(std::int64_t id, const Json& result);
std::string ErrorReply(std::int64_t id, std::string_view code, std::string_view message);
std::string Notification(std::string_view name, Json fields);

// Serialises without throwing (invalid UTF-8 is replaced).
std::string DumpJson(const Json& value);

}  // namespace server
