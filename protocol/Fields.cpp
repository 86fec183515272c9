/*
 * Checks text against its rules and reads record fields out of a JSON object. A record's Fields
 * function calls the reader once per field; each call finds the key, tests type and bounds, and
 * only then stores the value. The calls share one reason string: once it is set, later calls store
 * nothing, so the first fault is the one reported. The reader holds a reference to the JSON, which
 * must outlive it.
 */
#include "protocol/Fields.h"

#include <algorithm>

namespace protocol {
namespace {

// Works on single bytes, not characters. Bytes from 0x80 up pass Printable, so UTF-8 names are
// accepted there, but they fail UserName, RecordId and Hex.
bool Allowed(unsigned char c, Chars chars) {
    auto alnum = [c] { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    switch (chars) {
    case Chars::Any: return true;
    case Chars::Printable: return c >= 0x20 && c != 0x7F;
    case Chars::UserName: return alnum() || c == '_' || c == '.' || c == '-';
    case Chars::RecordId: return alnum() || c == '_' || c == '-';
    case Chars::Hex: return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }
    return false;
}

}  // namespace

bool Fits(std::string_view text, const TextRule& rule) {
    // Both bounds are inclusive, and an empty text passes when Min is 0.
    return text.size() >= rule.Min && text.size() <= rule.Max &&
           std::all_of(text.begin(), text.end(), [&](char c) { return Allowed(static_cast<unsigned char>(c), rule.Allowed); });
}

FieldReader::FieldReader(const Json& in) : in_(in) {
    if (!in_.is_object()) Fail("not a JSON object");
}

void FieldReader::Fail(std::string why) {
    // An empty reason means no fault to Ok(), so why must never be empty.
    if (why_.empty()) why_ = std::move(why);
}

const Json* FieldReader::Find(std::string_view key) const {
    if (!in_.is_object()) return nullptr;
    auto found = in_.find(key);
    // Null counts as absent. The pointer leads into the caller's JSON and is not a copy.
    return found == in_.end() || found->is_null() ? nullptr : &*found;
}

// The required form reads through the optional one: no fault and no value then means the key was
// absent or null, which is reported here.
void FieldReader::Text(std::string_view key, std::string& value, const TextRule& rule) {
    std::optional<std::string> read;
    Text(key, read, rule);
    if (!Ok()) return;
    if (!read) return Fail(Quoted(key) + " must be a string");
    value = std::move(*read);
}

void FieldReader::Text(std::string_view key, std::optional<std::string>& value, const TextRule& rule) {
    const Json* found = Find(key);
    // An absent key is no fault and leaves value as it was, so a member's default survives.
    if (!Ok() || !found) return;
    if (!found->is_string()) return Fail(Quoted(key) + " must be a string");
    const auto& text = found->get_ref<const std::string&>();
    // Length is tested before Fits to give a message with the limits; what Fits then refuses can
    // only be a character.
    if (text.size() < rule.Min || text.size() > rule.Max)
        return Fail(Quoted(key) + " must be " + std::to_string(rule.Min) + " to " + std::to_string(rule.Max) + " bytes");
    if (!Fits(text, rule)) return Fail("bad " + Quoted(key));
    value = text;
}

std::optional<std::int64_t> FieldReader::Number(const Json& value, std::string_view key, const IntRule& rule) {
    // A number with a fraction part in its text, such as 3.0, is refused even when it is whole.
    if (!value.is_number_integer()) {
        Fail(Quoted(key) + " must be an integer");
        return std::nullopt;
    }
    // Unsigned values beyond the signed range are out of range anyway.
    std::int64_t number = value.is_number_unsigned()
                              ? static_cast<std::int64_t>(std::min<std::uint64_t>(value.get<std::uint64_t>(),
                                                                                  std::numeric_limits<std::int64_t>::max()))
                              : value.get<std::int64_t>();
    // An unsigned value was capped at the signed maximum first. 18446744073709551615 thus stays
    // huge and is refused; converted directly it would become -1, which AnyInt allows.
    if (number < rule.Min || number > rule.Max) {
        Fail(Quoted(key) + " is out of range");
        return std::nullopt;
    }
    return number;
}

void FieldReader::Int(std::string_view key, int& value, const IntRule& rule) {
    std::optional<int> read;
    Int(key, read, rule);
    if (!Ok()) return;
    if (!read) return Fail(Quoted(key) + " must be an integer");
    value = *read;
}

void FieldReader::Int(std::string_view key, std::optional<int>& value, const IntRule& rule) {
    const Json* found = Find(key);
    if (!Ok() || !found) return;
    // The cast loses nothing as long as the rule's bounds lie within int; IntRule itself can hold
    // wider ones.
    if (auto number = Number(*found, key, rule)) value = static_cast<int>(*number);
}

void FieldReader::Bool(std::string_view key, bool& value) {
    const Json* found = Find(key);
    if (!Ok()) return;
    if (!found || !found->is_boolean()) return Fail(Quoted(key) + " must be true or false");
    value = found->get<bool>();
}

void FieldReader::Object(std::string_view key, Json& value, const ObjectRule& rule) {
    const Json* found = Find(key);
    if (!Ok()) return;
    if (!found) {
        // Absence overwrites the member with {}, unlike the optional text and integer reads, which
        // leave it alone.
        value = Json::object();
        return;
    }
    if (!found->is_object()) return Fail(Quoted(key) + " must be an object");
    // The limit applies to the text DumpJson produces, so spacing in the received message does not
    // count.
    if (DumpJson(*found).size() > rule.MaxBytes) return Fail(Quoted(key) + " is too large");
    value = *found;
}

// The list is required but may be empty. Its length is checked before the entries are looked at,
// which bounds the work on a long one.
const Json* FieldReader::Array(std::string_view key, std::size_t maxCount) {
    const Json* found = Find(key);
    if (!Ok()) return nullptr;
    if (!found || !found->is_array()) {
        Fail(Quoted(key) + " must be a list");
        return nullptr;
    }
    if (found->size() > maxCount) {
        Fail(Quoted(key) + " holds more than " + std::to_string(maxCount) + " entries");
        return nullptr;
    }
    return found;
}

void FieldReader::Ints(std::string_view key, std::vector<int>& values, const IntRule& rule, std::size_t maxCount) {
    const Json* list = Array(key, maxCount);
    if (!list) return;
    values.clear();
    for (const Json& entry : *list) {
        auto number = Number(entry, key, rule);
        // Stops at the first bad entry: [3, "x", 5] leaves values holding just 3 and the fault
        // set. Read then discards the whole record.
        if (!number) return;
        values.push_back(static_cast<int>(*number));
    }
}

}  // namespace protocol
