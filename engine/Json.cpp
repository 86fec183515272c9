/*
 * Holds the parts of JSON reading and writing that need no templates. Text passes a nesting check
 * and then the parser, and failures of either are logged and returned as nullopt. JsonReader then
 * looks fields up by key and keeps the first error with its path, while the number decoders check
 * type and range before a value reaches a field. In the other direction, floats are turned into
 * doubles that print briefly and finished values are dumped as one line.
 */
#include "engine/Json.h"

#include <charconv>
#include <cmath>
#include <new>

#include "engine/Log.h"

namespace engine {

Json JsonFloat(float value) {
    // On reading, JsonReader treats the null like a missing key, so the field keeps the value it
    // had.
    if (!std::isfinite(value)) return Json(nullptr);
    // The JSON library keeps numbers as doubles and prints the shortest text of the double. So
    // store the double nearest to the float's shortest text: 0.1f becomes the double 0.1, printed
    // "0.1". Should that double not read back as the same float, the exact value is stored instead.
    char text[32];
    // to_chars writes no terminating zero; written.ptr marks the end of the text.
    auto written = std::to_chars(text, text + sizeof(text), value);
    double shortest = 0.0;
    std::from_chars(text, written.ptr, shortest);
    if (static_cast<float>(shortest) != value) shortest = static_cast<double>(value);
    return Json(shortest);
}

std::string DumpJson(const Json& json) {
    // Replacing invalid UTF-8 keeps a bad string from throwing out of the writer.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

// True when arrays and objects nest deeper than `maxDepth` anywhere in the text. Brackets inside
// strings don't count; for text that is not JSON the answer does not matter, the parser refuses it.
bool NestsDeeperThan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so the quote in \" does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 2, [[1]] passes and the third bracket of [[[1]]] stops the scan.
            if (++depth > maxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string_view what) {
    // Has to come before the parse, which would already build the nested value.
    if (NestsDeeperThan(text, kMaxJsonDepth)) {
        Log::Error(std::string(what) + ": JSON refused: nested deeper than " + std::to_string(kMaxJsonDepth) +
                   " levels");
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        Log::Error(std::string(what) + ": JSON parse failed: " + e.what());
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        Log::Error(std::string(what) + ": JSON parse failed: out of memory");
        return std::nullopt;
    }
}

JsonReader::JsonReader(const Json& json, std::string path) : json_(json), path_(std::move(path)) {
    // For anything but an object, Find returns null from here on, so later Get calls leave their
    // fields alone and this error stays the first.
    if (!json_.is_object()) Fail(json_detail::TypeMismatch(json_, "an object"));
}

void JsonReader::Fail(const std::string& message) {
    KeepFirstError(path_.empty() ? message : path_ + ": " + message);
}

// Expects the path to be in the message already, as Decode puts it there; Fail adds it for a
// record's own checks. An empty error_ means ok(), so a message must not be empty.
void JsonReader::KeepFirstError(const std::string& fullMessage) {
    if (error_.empty()) error_ = fullMessage;
}

// Null counts as absent, so Has returns false for it and Require reports it as missing.
const Json* JsonReader::Find(std::string_view key) const {
    if (!json_.is_object()) return nullptr;
    auto found = json_.find(key);
    if (found == json_.end() || found->is_null()) return nullptr;
    return &*found;
}

// Under path Players[1], the key SpawnPos gives Players[1].SpawnPos; at the root the key stands
// alone.
std::string JsonReader::PathOf(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

namespace json_detail {

void LogReadFailure(std::string_view what, const std::string& error) {
    Log::Error(std::string(what) + ": JSON read failed: " + error);
}

std::string TypeMismatch(const Json& json, const char* wanted) {
    return std::string("expected ") + wanted + ", got " + (json.is_number() ? "a number" : json.type_name());
}

bool DecodeInt64(const Json& json, std::int64_t min, std::uint64_t max, std::int64_t& out,
                 std::string& error) {
    // The parser stores integers without a minus sign as unsigned and negative ones as signed,
    // hence two branches. For an int8_t field, 200 fails here against 127 and -129 fails below
    // against -128.
    if (json.is_number_unsigned()) {
        std::uint64_t value = json.get<std::uint64_t>();
        if (value > max) {
            error = "out of range";
            return false;
        }
        out = static_cast<std::int64_t>(value);
        return true;
    }
    if (json.is_number_integer()) {
        std::int64_t value = json.get<std::int64_t>();
        // The sign is tested before the cast, since -1 as unsigned would be 2^64 - 1 and exceed
        // any max.
        if (value < min || (value >= 0 && static_cast<std::uint64_t>(value) > max)) {
            error = "out of range";
            return false;
        }
        out = value;
        return true;
    }
    error = TypeMismatch(json, "an integer");
    return false;
}

// Separate from DecodeInt64 because values from 2^63 up do not fit its signed result.
bool DecodeUInt64(const Json& json, std::uint64_t& out, std::string& error) {
    if (json.is_number_unsigned()) {
        out = json.get<std::uint64_t>();
        return true;
    }
    if (json.is_number_integer()) {
        std::int64_t value = json.get<std::int64_t>();
        if (value < 0) {
            error = "out of range";
            return false;
        }
        out = static_cast<std::uint64_t>(value);
        return true;
    }
    error = TypeMismatch(json, "an integer");
    return false;
}

// Integers are accepted too, so 3 reads as 3.0. The narrower range of a 32-bit float is left for
// Decode to check.
bool DecodeFloat(const Json& json, double& out, std::string& error) {
    if (!json.is_number()) {
        error = TypeMismatch(json, "a number");
        return false;
    }
    out = json.get<double>();
    return true;
}

}  // namespace json_detail

void ToJson(JsonWriter& w, const Vector2& v) {
    w.Put("x", v.x).Put("y", v.y);
}
// Each component is optional: reading {"x":1} into (5, 7) gives (1, 7).
void FromJson(JsonReader& r, Vector2& v) {
    r.Get("x", v.x).Get("y", v.y);
}
void ToJson(JsonWriter& w, const Vector3& v) {
    w.Put("x", v.x).Put("y", v.y).Put("z", v.z);
}
void FromJson(JsonReader& r, Vector3& v) {
    r.Get("x", v.x).Get("y", v.y).Get("z", v.z);
}
// The order of the Put calls is the order of the keys in the text, so changing it changes the
// bytes written.
void ToJson(JsonWriter& w, const Color& c) {
    w.Put("r", c.r).Put("g", c.g).Put("b", c.b).Put("a", c.a);
}
void FromJson(JsonReader& r, Color& c) {
    r.Get("r", c.r).Get("g", c.g).Get("b", c.b).Get("a", c.a);
}

}  // namespace engine
