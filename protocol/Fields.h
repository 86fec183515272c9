#pragma once
// The fields of a message and their bounds, written once per message. Each record lists its
// fields in one static function template,
//
//     template <class V, class Self> static void Fields(V& v, Self& m) {
//         v.Text("displayName", m.DisplayName, rules::DisplayName);
//     }
//
// that a FieldWriter walks to write the record and a FieldReader walks to read and check it.
// Reading keeps the first fault (missing, wrong type, out of its bounds) as a readable reason.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Json.h"
#include "protocol/Limits.h"

namespace protocol {

enum class Chars {
    Any,
    Printable,  // no control characters
    UserName,   // A-Z a-z 0-9 _ . -
    RecordId,   // A-Z a-z 0-9 _ -
    Hex,
};

struct TextRule {
    std::size_t Min = 0;
    std::size_t Max = 0;
    Chars Allowed = Chars::Any;
};

struct IntRule {
    std::int64_t Min = std::numeric_limits<int>::min();
    std::int64_t Max = std::numeric_limits<int>::max();
};

bool Fits(std::string_view text, const TextRule& rule);

namespace rules {
inline constexpr TextRule DisplayName{1, limits::DisplayNameBytes, Chars::Printable};
// A name as the server reports it (older accounts may hold any text within the size).
inline constexpr TextRule ReportedName{0, limits::DisplayNameBytes, Chars::Any};
inline constexpr TextRule UserName{limits::UserNameMin, limits::UserNameMax, Chars::UserName};
inline constexpr TextRule Password{limits::PasswordMin, limits::PasswordMax, Chars::Any};
// A login names an account that may exist; only registering holds names to the stricter rules.
inline constexpr TextRule LoginUserName{1, limits::UserNameMax, Chars::Any};
inline constexpr TextRule LoginPassword{1, limits::PasswordMax, Chars::Any};
inline constexpr TextRule Token{1, limits::TokenChars, Chars::Hex};
// Ids and tokens only compared with what the server made.
inline constexpr TextRule Opaque{1, limits::TokenChars, Chars::Any};
inline constexpr TextRule RecordId{1, limits::RecordIdMax, Chars::RecordId};
inline constexpr TextRule PendingMatchId{1, limits::RecordIdMax, Chars::Any};
inline constexpr TextRule Name{1, limits::NameBytes, Chars::Any};
inline constexpr TextRule Host{0, 255, Chars::Any};
inline constexpr TextRule Controls{0, limits::ControlsBytes, Chars::Any};
inline constexpr TextRule LobbyData{0, limits::LobbyDataBytes, Chars::Any};
inline constexpr TextRule MessageText{0, limits::MessageTextBytes, Chars::Any};
inline constexpr TextRule PropertyText{0, limits::ControlMessageBytes, Chars::Any};

inline constexpr IntRule AnyInt{};
inline constexpr IntRule Flag{0, 1};
inline constexpr IntRule Count{0, std::numeric_limits<int>::max()};
inline constexpr IntRule PeerId{1, limits::MaxPeerId};
inline constexpr IntRule Port{0, 65535};
}  // namespace rules

// A JSON object field (match data, attributes...) and the most bytes its text may take.
struct ObjectRule {
    std::size_t MaxBytes = limits::ControlMessageBytes;
};

class FieldWriter {
public:
    Json Out = Json::object();

    void Text(std::string_view key, const std::string& value, const TextRule&) { Out[std::string(key)] = value; }
    void Text(std::string_view key, const std::optional<std::string>& value, const TextRule& rule) {
        if (value) Text(key, *value, rule);
    }
    void Int(std::string_view key, const int& value, const IntRule&) { Out[std::string(key)] = value; }
    void Int(std::string_view key, const std::optional<int>& value, const IntRule& rule) {
        if (value) Int(key, *value, rule);
    }
    void Bool(std::string_view key, const bool& value) { Out[std::string(key)] = value; }
    void Object(std::string_view key, const Json& value, const ObjectRule&) {
        Out[std::string(key)] = value.is_object() ? value : Json::object();
    }
    void Ints(std::string_view key, const std::vector<int>& values, const IntRule&, std::size_t) {
        Out[std::string(key)] = values;
    }
    template <class R>
    void List(std::string_view key, const std::vector<R>& values, std::size_t) {
        Json list = Json::array();
        for (const R& value : values) list.push_back(Write(value));
        Out[std::string(key)] = std::move(list);
    }
    template <class R>
    void Nested(std::string_view key, const R& value) {
        Out[std::string(key)] = Write(value);
    }

    template <class R>
    static Json Write(const R& record) {
        FieldWriter writer;
        R::Fields(writer, record);
        return std::move(writer.Out);
    }
};

class FieldReader {
public:
    explicit FieldReader(const Json& in);

    bool Ok() const { return why_.empty(); }
    const std::string& Why() const { return why_; }

    void Text(std::string_view key, std::string& value, const TextRule& rule);
    void Text(std::string_view key, std::optional<std::string>& value, const TextRule& rule);
    void Int(std::string_view key, int& value, const IntRule& rule);
    void Int(std::string_view key, std::optional<int>& value, const IntRule& rule);
    void Bool(std::string_view key, bool& value);
    // Absent or null reads as an empty object.
    void Object(std::string_view key, Json& value, const ObjectRule& rule);
    void Ints(std::string_view key, std::vector<int>& values, const IntRule& rule, std::size_t maxCount);
    template <class R>
    void List(std::string_view key, std::vector<R>& values, std::size_t maxCount) {
        const Json* list = Array(key, maxCount);
        if (!list) return;
        values.clear();
        for (std::size_t i = 0; i < list->size() && Ok(); ++i) {
            std::string why;
            std::optional<R> item = Read<R>((*list)[i], why);
            if (!item) return Fail(std::string(key) + "[" + std::to_string(i) + "]: " + why);
            values.push_back(std::move(*item));
        }
    }
    template <class R>
    void Nested(std::string_view key, R& value) {
        const Json* found = Find(key);
        if (!Ok()) return;
        std::string why;
        std::optional<R> read = found ? Read<R>(*found, why) : std::nullopt;
        if (!read) return Fail(found ? std::string(key) + ": " + why : Quoted(key) + " is missing");
        value = std::move(*read);
    }

    // No value (and the reason in `why`) when the JSON is not an object or a field is at fault.
    template <class R>
    static std::optional<R> Read(const Json& in, std::string& why) {
        FieldReader reader(in);
        R record;
        R::Fields(reader, record);
        if (!reader.Ok()) {
            why = reader.Why();
            return std::nullopt;
        }
        return record;
    }

private:
    static std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }
    const Json* Find(std::string_view key) const;
    const Json* Array(std::string_view key, std::size_t maxCount);
    std::optional<std::int64_t> Number(const Json& value, std::string_view key, const IntRule& rule);
    void Fail(std::string why);

    const Json& in_;
    std::string why_;
};

template <class R>
Json Write(const R& record) {
    return FieldWriter::Write(record);
}

template <class R>
std::optional<R> Read(const Json& in, std::string& why) {
    return FieldReader::Read<R>(in, why);
}

// Whether a request is answered notLoggedIn without a login (before its fields are read).
template <class M>
constexpr bool NeedsLogin() {
    if constexpr (requires { M::LoggedIn; }) return M::LoggedIn;
    return false;
}

// A record without fields (the empty requests and replies).
struct Empty {
    template <class V, class Self>
    static void Fields(V&, Self&) {}
    friend bool operator==(const Empty&, const Empty&) = default;
};

}  // namespace protocol
