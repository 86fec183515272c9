/*
 * Checks and parses incoming control messages and builds the outgoing ones. Input passes through
 * limits on size and nesting before the JSON parser sees it, and failures come back as an empty
 * optional with a reason. All outgoing text goes through DumpJson.
 */
#include "server/protocol/ControlMessage.h"

#include "server/protocol/Limits.h"

namespace server {

// Brackets inside strings do not count, and an escaped quote does not end a string: {"a":[1,"]"]}
// gives 2.
int JsonNestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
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

std::optional<Json> ParseControlMessage(std::span<const std::uint8_t> bytes, std::string* why) {
    auto refuse = [why](const char* reason) -> std::optional<Json> {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (bytes.size() > limits::ControlMessageBytes) return refuse("message too large");
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Measured on the raw text, so a message nested too deeply is never built as a tree.
    if (JsonNestingDepth(text) > limits::JsonDepth) return refuse("nested too deeply");
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return refuse("not valid JSON");
    if (!parsed.is_object()) return refuse("not a JSON object");
    return parsed;
}

// Invalid UTF-8 is replaced, where the default handler would throw.
std::string DumpJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string OkReply(std::int64_t id, const Json& result) {
    // A null result is sent as an empty object.
    return DumpJson(Json{{"id", id}, {"ok", result.is_null() ? Json::object() : result}});
}

std::string ErrorReply(std::int64_t id, std::string_view code, std::string_view message) {
    return DumpJson(Json{{"id", id}, {"error", {{"code", code}, {"message", message}}}});
}

std::string Notification(std::string_view name, Json fields) {
    // Overwrites any "notify" the caller put in `fields`.
    fields["notify"] = name;
    return DumpJson(fields);
}

}  // namespace server
