#pragma once
// The JSON of control messages: one object per packet, bounded in size and nesting before it is
// parsed, written as one line without throwing.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace protocol {

// Insertion-ordered, so the same message always gives the same bytes.
using Json = nlohmann::ordered_json;

// Refuses (with the reason in `why`) text over the size limit, nested deeper than the depth
// limit, not valid JSON or not an object. Never throws.
std::optional<Json> ParseMessage(std::string_view text, std::string* why = nullptr);
std::optional<Json> ParseMessage(std::span<const std::uint8_t> bytes, std::string* why = nullptr);

// The deepest nesting of arrays and objects in JSON text (brackets inside strings do not count).
int JsonNestingDepth(std::string_view text);

// One line; invalid UTF-8 is replaced rather than thrown on.
std::string DumpJson(const Json& value);

}  // namespace protocol
