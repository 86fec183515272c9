#pragma once
// JSON for the game's records, on nlohmann::ordered_json. Each record has one pair of functions,
// found by argument-dependent lookup next to the record:
//
//     void ToJson(engine::JsonWriter& w, const Coord& c) { w.Put("x", c.x).Put("y", c.y); }
//     void FromJson(engine::JsonReader& r, Coord& c) { r.Get("x", c.x).Get("y", c.y); }
//
// Writing keeps the order of the Put calls (declaration order, base fields first: call the base's
// ToJson first), writes enums as ints, 32-bit floats in the shortest text that reads back to the
// same float, and int64 exactly. Reading ignores unknown keys, keeps the field's value for a
// missing key (or null), and turns a value of the wrong type or range into an error of the record
// instead of an exception. The same record always gives the same bytes.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Mathf.h"

namespace engine {

using Json = nlohmann::ordered_json;

class JsonWriter;
class JsonReader;

// The float as a JSON number whose text is the shortest that reads back to the same float
// (0.1f is written "0.1"). NaN and infinities have no JSON form and are written as null.
Json JsonFloat(float value);

// One line, no spaces; the form every record and file uses.
std::string DumpJson(const Json& json);
// Deepest nesting of arrays and objects any reader of the game accepts; far above any real record.
// Deeper text is refused before a value is built, since building and copying a value recurse
// once per level.
inline constexpr int kMaxJsonDepth = 64;

// Never throws: a syntax error or nesting deeper than kMaxJsonDepth is logged with `what` (a file
// name, "lobby data"...) and gives nothing.
std::optional<Json> ParseJson(std::string_view text, std::string_view what);

namespace json_detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
concept Record = requires(JsonWriter& w, JsonReader& r, const T& in, T& out) {
    ToJson(w, in);
    FromJson(r, out);
};

template <typename T>
Json Encode(const T& value);
template <typename T>
bool Decode(const Json& json, T& out, const std::string& path, std::string& error);

bool DecodeInt64(const Json& json, std::int64_t min, std::uint64_t max, std::int64_t& out,
                 std::string& error);
bool DecodeUInt64(const Json& json, std::uint64_t& out, std::string& error);
bool DecodeFloat(const Json& json, double& out, std::string& error);
std::string TypeMismatch(const Json& json, const char* wanted);
void LogReadFailure(std::string_view what, const std::string& error);

}  // namespace json_detail

// Builds one JSON object, keys in the order they are put.
class JsonWriter {
public:
    JsonWriter() : json_(Json::object()) {}

    template <typename T>
    JsonWriter& Put(std::string_view key, const T& value) {
        json_[std::string(key)] = json_detail::Encode(value);
        return *this;
    }

    const Json& json() const { return json_; }
    Json Take() { return std::move(json_); }

private:
    Json json_;
};

// Reads fields out of one JSON object. The first problem is kept as error(), with the path of the
// field ("Players[1].SpawnPos.x: expected an integer, got a string"); later reads still run so that
// a record reads as much as it can, but a record whose reader is not ok() must be refused.
class JsonReader {
public:
    explicit JsonReader(const Json& json, std::string path = "");
    // The reader refers to the JSON; it must outlive the reader.
    JsonReader(Json&&, std::string = "") = delete;

    // Missing key or null: the field keeps its value. Wrong type or out of range: error, field kept.
    template <typename T>
    JsonReader& Get(std::string_view key, T& field) {
        if (const Json* value = Find(key)) {
            std::string error;
            if (!json_detail::Decode(*value, field, PathOf(key), error)) KeepFirstError(error);
        }
        return *this;
    }

    // As Get, but a missing key is an error too.
    template <typename T>
    JsonReader& Require(std::string_view key, T& field) {
        if (!Find(key)) KeepFirstError(PathOf(key) + ": missing");
        return Get(key, field);
    }

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Json& json() const { return json_; }
    const std::string& path() const { return path_; }

    // Records add their own checks: r.Fail("Size: must be at least 1x1").
    void Fail(const std::string& message);
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    const Json* Find(std::string_view key) const;
    // Keeps the first error; the message already carries its path.
    void KeepFirstError(const std::string& fullMessage);
    std::string PathOf(std::string_view key) const;

    const Json& json_;
    std::string path_;
    std::string error_;
};

// A record as a JSON value.
template <typename T>
Json ToJsonValue(const T& value) {
    return json_detail::Encode(value);
}

// A record as its one-line text.
template <typename T>
std::string ToJsonText(const T& value) {
    return DumpJson(json_detail::Encode(value));
}

// Reads into `out`, whose current values stand for missing keys. On failure logs `what` and the
// reason, returns false and leaves `out` as it was.
template <typename T>
bool FromJsonValue(const Json& json, T& out, std::string_view what) {
    T read = out;
    std::string error;
    if (!json_detail::Decode(json, read, "", error)) {
        json_detail::LogReadFailure(what, error);
        return false;
    }
    out = std::move(read);
    return true;
}

// Parses and reads one record; the same failure rules as FromJsonValue.
template <typename T>
bool FromJsonText(std::string_view text, T& out, std::string_view what) {
    std::optional<Json> json = ParseJson(text, what);
    return json && FromJsonValue(*json, out, what);
}

// The engine's own value types: {"x":..,"y":..(,"z":..)} and {"r":..,"g":..,"b":..,"a":..}.
void ToJson(JsonWriter& w, const Vector2& v);
void FromJson(JsonReader& r, Vector2& v);
void ToJson(JsonWriter& w, const Vector3& v);
void FromJson(JsonReader& r, Vector3& v);
void ToJson(JsonWriter& w, const Color& c);
void FromJson(JsonReader& r, Color& c);

namespace json_detail {

template <typename T>
Json Encode(const T& value) {
    if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return JsonFloat(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return Json(static_cast<double>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return Json(std::string(std::string_view(value)));
    } else if constexpr (IsOptional<T>::value) {
        return value ? Encode(*value) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) {
            array.push_back(Encode(static_cast<const typename T::value_type&>(element)));
        }
        return array;
    } else {
        static_assert(Record<T>,
                      "give the record ToJson(JsonWriter&, const T&) and FromJson(JsonReader&, T&)");
        JsonWriter writer;
        ToJson(writer, value);
        return writer.Take();
    }
}

template <typename T>
bool Decode(const Json& json, T& out, const std::string& path, std::string& error) {
    auto fail = [&](std::string message) {
        error = path.empty() ? message : path + ": " + message;
        return false;
    };
    if constexpr (std::is_same_v<T, Json>) {
        out = json;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return fail(TypeMismatch(json, "true or false"));
        out = json.get<bool>();
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        double value;
        if (!DecodeFloat(json, value, error)) return fail(error);
        if constexpr (std::is_same_v<T, float>) {
            // Halfway between the largest float and 2^128: from there on the float would be infinite.
            if (std::fabs(value) >= 0x1.ffffffp127) return fail("out of range for a float");
        }
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T> && sizeof(T) == 8) {
        std::uint64_t value;
        if (!DecodeUInt64(json, value, error)) return fail(error);
        out = value;
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        std::int64_t value;
        if (!DecodeInt64(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), value, error)) {
            return fail(error);
        }
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> value;
        if (!Decode(json, value, path, error)) return false;
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return fail(TypeMismatch(json, "a string"));
        out = json.get<std::string>();
        return true;
    } else if constexpr (IsOptional<T>::value) {
        typename T::value_type value{};
        if (!Decode(json, value, path, error)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return fail(TypeMismatch(json, "an array"));
        T values;
        values.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type value{};
            if (!json[i].is_null() && !Decode(json[i], value, path + "[" + std::to_string(i) + "]", error)) {
                return false;
            }
            values.push_back(std::move(value));
        }
        out = std::move(values);
        return true;
    } else {
        static_assert(Record<T>,
                      "give the record ToJson(JsonWriter&, const T&) and FromJson(JsonReader&, T&)");
        JsonReader reader(json, path);
        FromJson(reader, out);
        if (!reader.ok()) error = reader.error();
        return reader.ok();
    }
}

}  // namespace json_detail

}  // namespace engine
