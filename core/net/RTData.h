#pragma once
// The structured payload of a real-time message: int, float or string values under small integer
// keys, and its wire form. Wire form (little-endian): a 16-bit entry count, then per entry a key byte, a
// type byte (1 int32, 2 float32, 3 string) and the value; a string is a 16-bit byte length and its
// bytes. Decoding is strict: a truncated, over-long or garbled payload is refused with a log line.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

class RTData {
public:
    using Key = std::uint8_t;
    using Value = std::variant<int, float, std::string>;

    static constexpr std::size_t MaxStringBytes = 65535;

    // Setting a key again replaces its value; a string longer than MaxStringBytes is cut there.
    RTData& SetInt(Key key, int value) { return Set(key, value); }
    RTData& SetFloat(Key key, float value) { return Set(key, value); }
    RTData& SetString(Key key, std::string value);

    // No value when the key is missing or holds another type.
    std::optional<int> GetInt(Key key) const;
    std::optional<float> GetFloat(Key key) const;
    std::optional<std::string> GetString(Key key) const;

    bool Empty() const { return entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }

    std::vector<std::uint8_t> Encode() const;
    static std::optional<RTData> Decode(std::span<const std::uint8_t> bytes);

    friend bool operator==(const RTData&, const RTData&) = default;

private:
    RTData& Set(Key key, Value value);
    const Value* Find(Key key) const;

    std::vector<std::pair<Key, Value>> entries_;  // in the order first set
};
