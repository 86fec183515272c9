/*
 * Stores the keyed values of a message and converts them to and from bytes. Values are kept in a
 * list in which a key occurs once: Set replaces an existing entry, and Decode refuses a repeated
 * key. Encode writes the entries in list order, and Decode rebuilds them through a ByteReader that
 * checks the remaining length before each read. Any problem while decoding ends in Refuse, so
 * callers get complete data or nothing.
 */
#include "core/net/RTData.h"

#include <bit>

#include "engine/Log.h"

namespace {

// These numbers are part of the wire form, so both peers must agree on them.
enum class WireType : std::uint8_t { Int = 1, Float = 2, String = 3 };

// Lowest byte first: 300 goes out as 44, 1, 0, 0.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Reads forward through a byte span and never past its end.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // As in the other reads, a failure leaves both the position and the output untouched.
    bool U8(std::uint8_t& out) {
        if (Left() < 1) return false;
        out = bytes_[at_++];
        return true;
    }
    bool U16(std::uint16_t& out) {
        if (Left() < 2) return false;
        out = static_cast<std::uint16_t>(bytes_[at_] | (bytes_[at_ + 1] << 8));
        at_ += 2;
        return true;
    }
    bool U32(std::uint32_t& out) {
        if (Left() < 4) return false;
        out = 0;
        // Starts at the highest byte, the last one on the wire, and shifts it up: 44, 1, 0, 0
        // gives 300 again.
        for (int i = 3; i >= 0; --i) out = (out << 8) | bytes_[at_ + i];
        at_ += 4;
        return true;
    }
    bool Text(std::size_t length, std::string& out) {
        // Checked before the copy, so a claimed length never allocates more than was received.
        if (Left() < length) return false;
        out.assign(reinterpret_cast<const char*>(bytes_.data() + at_), length);
        at_ += length;
        return true;
    }
    // Cannot wrap below zero, because at_ moves only after a check against this value.
    std::size_t Left() const { return bytes_.size() - at_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

std::optional<RTData> Refuse(const std::string& why) {
    engine::Log::Warning("Refused real-time data: " + why);
    return std::nullopt;
}

}  // namespace

RTData& RTData::SetString(Key key, std::string value) {
    // The wire form has 16 bits for the length, and 65535 is the largest value they hold.
    if (value.size() > MaxStringBytes) value.resize(MaxStringBytes);
    return Set(key, std::move(value));
}

// Replacing keeps the entry's place. Order matters for the encoded bytes and for ==, so the same
// values set in another order compare unequal.
RTData& RTData::Set(Key key, Value value) {
    for (auto& [k, v] : entries_) {
        if (k == key) {
            v = std::move(value);
            return *this;
        }
    }
    entries_.emplace_back(key, std::move(value));
    return *this;
}

// The pointer is good only until entries_ changes, as adding an entry may move the storage.
const RTData::Value* RTData::Find(Key key) const {
    for (const auto& [k, v] : entries_)
        if (k == key) return &v;
    return nullptr;
}

// No conversion between types: a key set with SetFloat gives nothing here.
std::optional<int> RTData::GetInt(Key key) const {
    const Value* v = Find(key);
    return v && std::holds_alternative<int>(*v) ? std::optional<int>(std::get<int>(*v)) : std::nullopt;
}

std::optional<float> RTData::GetFloat(Key key) const {
    const Value* v = Find(key);
    return v && std::holds_alternative<float>(*v) ? std::optional<float>(std::get<float>(*v)) : std::nullopt;
}

std::optional<std::string> RTData::GetString(Key key) const {
    const Value* v = Find(key);
    return v && std::holds_alternative<std::string>(*v)
               ? std::optional<std::string>(std::get<std::string>(*v))
               : std::nullopt;
}

// A single int 5 under key 1 becomes 1, 0, 1, 1, 5, 0, 0, 0: the count, the key, the type and the
// value.
std::vector<std::uint8_t> RTData::Encode() const {
    std::vector<std::uint8_t> out;
    out.push_back(static_cast<std::uint8_t>(entries_.size()));
    // Needed for a full set of 256 keys, whose count is written as 0, 1.
    out.push_back(static_cast<std::uint8_t>(entries_.size() >> 8));
    for (const auto& [key, value] : entries_) {
        out.push_back(key);
        if (const int* i = std::get_if<int>(&value)) {
            out.push_back(static_cast<std::uint8_t>(WireType::Int));
            PutU32(out, static_cast<std::uint32_t>(*i));
        } else if (const float* f = std::get_if<float>(&value)) {
            out.push_back(static_cast<std::uint8_t>(WireType::Float));
            PutU32(out, std::bit_cast<std::uint32_t>(*f));
        } else {
            const std::string& s = std::get<std::string>(value);
            out.push_back(static_cast<std::uint8_t>(WireType::String));
            out.push_back(static_cast<std::uint8_t>(s.size()));
            out.push_back(static_cast<std::uint8_t>(s.size() >> 8));
            out.insert(out.end(), s.begin(), s.end());
        }
    }
    return out;
}

std::optional<RTData> RTData::Decode(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    std::uint16_t count = 0;
    if (!in.U16(count)) return Refuse("no entry count");
    RTData data;
    for (int i = 0; i < count; ++i) {
        std::uint8_t key = 0, type = 0;
        if (!in.U8(key) || !in.U8(type)) return Refuse("truncated entry header");
        // Besides keeping keys unique, this ends the loop after at most 256 entries, whatever
        // count was claimed.
        if (data.Find(key)) return Refuse("key " + std::to_string(key) + " given twice");
        // The enumeration has a fixed underlying type, so casting an unknown byte is well defined
        // and it lands in default.
        switch (static_cast<WireType>(type)) {
            case WireType::Int: {
                std::uint32_t raw = 0;
                if (!in.U32(raw)) return Refuse("truncated int under key " + std::to_string(key));
                data.entries_.emplace_back(key, static_cast<int>(raw));
                break;
            }
            case WireType::Float: {
                std::uint32_t raw = 0;
                if (!in.U32(raw)) return Refuse("truncated float under key " + std::to_string(key));
                data.entries_.emplace_back(key, std::bit_cast<float>(raw));
                break;
            }
            case WireType::String: {
                std::uint16_t length = 0;
                std::string text;
                if (!in.U16(length) || !in.Text(length, text))
                    return Refuse("truncated string under key " + std::to_string(key));
                data.entries_.emplace_back(key, std::move(text));
                break;
            }
            default:
                return Refuse("unknown value type " + std::to_string(type));
        }
    }
    // Leftover bytes mean that the count and the content disagree, so the whole payload is
    // refused.
    if (in.Left() != 0) return Refuse(std::to_string(in.Left()) + " bytes after the last entry");
    return data;
}
