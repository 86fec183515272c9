#pragma once
// Reading request fields with their bounds: each reader gives no value when the field is missing,
// of the wrong type or out of range, and says why in `why`.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/protocol/ControlMessage.h"

namespace server::fields {

std::optional<std::string> String(const Json& body, std::string_view key, std::size_t minBytes, std::size_t maxBytes,
                                  std::string& why);
std::optional<int> Int(const Json& body, std::string_view key, int min, int max, std::string& why);
// An object whose JSON text is at most maxBytes; an absent field gives an empty object.
std::optional<Json> OptionalObject(const Json& body, std::string_view key, std::size_t maxBytes, std::string& why);

// Checks of the text itself.
bool IsDisplayName(std::string_view text);   // 1-32 bytes, no control characters
bool IsUserName(std::string_view text);      // 3-32 of A-Z a-z 0-9 _ . -
bool IsRecordId(std::string_view text);      // 1-64 of A-Z a-z 0-9 _ -
bool IsToken(std::string_view text);         // 1-128 hex digits

}  // namespace server::fields
