/*
 * Guards the way from raw bytes to a JSON object: size is checked first, then nesting by a plain
 * scan, and only then is the text parsed.
 */
#include "protocol/Json.h"

#include <algorithm>

#include "protocol/Limits.h"

namespace protocol {

// Expects no valid JSON, it only counts brackets: {"a":[1,"]"]} gives 2, since the quoted bracket
// is skipped.
int JsonNestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // An escape covers exactly one character, so in "\\" the second backslash is used up
            // and the quote after it still ends the string.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '{' || c == '[') deepest = std::max(deepest, ++depth);
        else if (c == '}' || c == ']') --depth;
    }
    return deepest;
}

std::optional<Json> ParseMessage(std::string_view text, std::string* why) {
    auto refuse = [why](const char* reason) -> std::optional<Json> {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (text.size() > limits::ControlMessageBytes) return refuse("message too large");
    // Checked before parsing: building a value recurses once per level.
    if (JsonNestingDepth(text) > limits::JsonDepth) return refuse("nested too deeply");
    // With exceptions off, bad input comes back as a discarded value, which has to be tested
    // before anything else.
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return refuse("not valid JSON");
    if (!parsed.is_object()) return refuse("not a JSON object");
    return parsed;
}

std::optional<Json> ParseMessage(std::span<const std::uint8_t> bytes, std::string* why) {
    return ParseMessage(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), why);
}

std::string DumpJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace protocol
