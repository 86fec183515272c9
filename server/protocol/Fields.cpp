/*
 * Picks single fields out of a parsed request and turns them into bounded C++ values. The readers
 * look the key up through Find, test the JSON type first and the bounds second, and write `why`
 * only on refusal. The text checks are separate, so a caller reads a string first and then tests
 * its form; they share AllOf, which compares byte lengths and then each byte.
 */
#include "server/protocol/Fields.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "server/protocol/Limits.h"

namespace server::fields {
namespace {

// The pointer leads into `body`, so it holds only while `body` lives unchanged.
const Json* Find(const Json& body, std::string_view key) {
    auto it = body.find(key);
    return it == body.end() ? nullptr : &*it;
}

// The cast to unsigned char matters: isalnum and isxdigit are undefined for negative values, which
// a plain char from UTF-8 text can have.
bool AllOf(std::string_view text, std::size_t min, std::size_t max, bool (*allowed)(unsigned char)) {
    return text.size() >= min && text.size() <= max &&
           std::all_of(text.begin(), text.end(), [allowed](char c) { return allowed(static_cast<unsigned char>(c)); });
}

}  // namespace

std::optional<std::string> String(const Json& body, std::string_view key, std::size_t minBytes, std::size_t maxBytes,
                                  std::string& why) {
    const Json* value = Find(body, key);
    if (!value || !value->is_string()) {
        why = std::string("\"") + std::string(key) + "\" must be a string";
        return std::nullopt;
    }
    const auto& text = value->get_ref<const std::string&>();
    // Bytes are counted, not characters: "é" in UTF-8 uses two.
    if (text.size() < minBytes || text.size() > maxBytes) {
        why = std::string("\"") + std::string(key) + "\" must be " + std::to_string(minBytes) + " to " +
              std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    return text;
}

std::optional<int> Int(const Json& body, std::string_view key, int min, int max, std::string& why) {
    const Json* value = Find(body, key);
    // Holds for signed and unsigned integers alike; 3.0 is stored as a float and is refused.
    if (!value || !value->is_number_integer()) {
        why = std::string("\"") + std::string(key) + "\" must be an integer";
        return std::nullopt;
    }
    // Unsigned values beyond the signed range are out of range anyway.
    std::int64_t number = value->is_number_unsigned()
                              ? static_cast<std::int64_t>(std::min<std::uint64_t>(value->get<std::uint64_t>(),
                                                                                  std::numeric_limits<std::int64_t>::max()))
                              : value->get<std::int64_t>();
    if (number < min || number > max) {
        why = std::string("\"") + std::string(key) + "\" is out of range";
        return std::nullopt;
    }
    return static_cast<int>(number);
}

std::optional<Json> OptionalObject(const Json& body, std::string_view key, std::size_t maxBytes, std::string& why) {
    const Json* value = Find(body, key);
    // An explicit null counts as absent.
    if (!value || value->is_null()) return Json::object();
    if (!value->is_object()) {
        why = std::string("\"") + std::string(key) + "\" must be an object";
        return std::nullopt;
    }
    // Measures the value serialised again, so whitespace in the received text does not count.
    if (DumpJson(*value).size() > maxBytes) {
        why = std::string("\"") + std::string(key) + "\" is too large";
        return std::nullopt;
    }
    return *value;
}

bool IsDisplayName(std::string_view text) {
    // Bytes from 0x80 up pass, which lets UTF-8 names through.
    return AllOf(text, 1, limits::DisplayNameBytes, [](unsigned char c) { return c >= 0x20 && c != 0x7F; });
}

bool IsUserName(std::string_view text) {
    return AllOf(text, limits::UserNameMin, limits::UserNameMax,
                 [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '.' || c == '-'; });
}

bool IsRecordId(std::string_view text) {
    return AllOf(text, 1, limits::RecordIdMax,
                 [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '-'; });
}

bool IsToken(std::string_view text) {
    return AllOf(text, 1, limits::TokenChars, [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace server::fields
