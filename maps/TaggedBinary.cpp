/*
 * Converts a tree of tagged values to bytes and back. Encode writes the magic, the version and the
 * root's payload through Writer, which recurses into objects and lists; Decode walks the same
 * order with Reader. Reader keeps one position and the first error: after a fault its reads give
 * zero or empty values and its loops stop, so Decode can test for failure once at the end. The
 * root's type is not stored, and Decode reads it as an Object, so the root given to Encode must be
 * one. Writer and Reader must change together, since nothing else describes the layout to either.
 */
#include "maps/TaggedBinary.h"

#include <bit>
#include <cstring>
#include <utility>

#include "engine/Log.h"

TaggedValue TaggedValue::OfBool(bool v) {
    TaggedValue t;
    t.Type = TagType::Bool;
    t.Bool = v;
    return t;
}

TaggedValue TaggedValue::OfInt(std::int32_t v) {
    TaggedValue t;
    t.Type = TagType::Int;
    t.Int = v;
    return t;
}

TaggedValue TaggedValue::OfFloat(float v) {
    TaggedValue t;
    t.Type = TagType::Float;
    t.Float = v;
    return t;
}

TaggedValue TaggedValue::OfString(std::string v) {
    TaggedValue t;
    t.Type = TagType::String;
    t.Text = std::move(v);
    return t;
}

TaggedValue TaggedValue::OfBytes(ByteArray v) {
    TaggedValue t;
    t.Type = TagType::Bytes;
    t.Bytes = std::move(v);
    return t;
}

// Relies on Type defaulting to Object, so a default-built TaggedValue is already an empty object.
TaggedValue TaggedValue::OfObject() {
    return TaggedValue{};
}

// The item type is stored once for the whole list and items carry no tag of their own, so an item
// of another type would be written in its own layout and read back as something else.
TaggedValue TaggedValue::OfList(TagType itemType) {
    TaggedValue t;
    t.Type = TagType::List;
    t.ItemType = itemType;
    return t;
}

// Does not look for an existing field of that name. Reader refuses repeated names, so an object
// given the same name twice encodes to bytes that Decode rejects.
void TaggedValue::Add(std::string name, TaggedValue value) {
    Fields.push_back(TaggedField{std::move(name), std::move(value)});
}

// Searches in the order added. The pointer leads into Fields, so a later Add to this object can
// leave it dangling.
const TaggedValue* TaggedValue::Find(std::string_view name) const {
    for (const TaggedField& f : Fields) {
        if (f.Name == name) return &f.Value;
    }
    return nullptr;
}

namespace {

// Bounds the recursion of Reader::Payload. The root is depth 0 and each object or list adds one,
// so a value at depth 16 is still read and one at 17 is refused.
constexpr int MaxDepth = 16;
// No list or object of ours comes near this many entries; a larger count is refused before any is built.
constexpr std::uint32_t MaxCount = 65536;

class Writer {
public:
    explicit Writer(ByteArray& out) : out_(out) {}

    void U8(std::uint8_t v) { out_.push_back(v); }
    void U16(std::uint16_t v) {
        U8(static_cast<std::uint8_t>(v & 0xFF));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    // Lowest byte first, whatever the machine's own order: 258 is written as 02 01 00 00.
    void U32(std::uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8) U8(static_cast<std::uint8_t>((v >> shift) & 0xFF));
    }
    void Raw(const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        out_.insert(out_.end(), p, p + size);
    }

    void Payload(const TaggedValue& v) {
        switch (v.Type) {
            case TagType::Bool:
                U8(v.Bool ? 1 : 0);
                break;
            case TagType::Int:
                // The cast keeps the bit pattern, so -1 goes out as FF FF FF FF and the cast back
                // in Reader restores it.
                U32(static_cast<std::uint32_t>(v.Int));
                break;
            case TagType::Float:
                // Stores the float's exact bits instead of a rounded or printed form, so it comes
                // back unchanged.
                U32(std::bit_cast<std::uint32_t>(v.Float));
                break;
            case TagType::String:
                U32(static_cast<std::uint32_t>(v.Text.size()));
                Raw(v.Text.data(), v.Text.size());
                break;
            case TagType::Bytes:
                U32(static_cast<std::uint32_t>(v.Bytes.size()));
                Raw(v.Bytes.data(), v.Bytes.size());
                break;
            case TagType::Object:
                U32(static_cast<std::uint32_t>(v.Fields.size()));
                for (const TaggedField& f : v.Fields) {
                    // Fields of one object may differ in type, so each carries its own tag after
                    // its name, unlike list items.
                    U8(static_cast<std::uint8_t>(f.Name.size()));
                    Raw(f.Name.data(), f.Name.size());
                    U8(static_cast<std::uint8_t>(f.Value.Type));
                    Payload(f.Value);
                }
                break;
            case TagType::List:
                // The item type is written even for an empty list. Two Ints, 5 and 6, take 13
                // bytes: the tag 02, the count 02 00 00 00, then 05 00 00 00 and 06 00 00 00.
                U8(static_cast<std::uint8_t>(v.ItemType));
                U32(static_cast<std::uint32_t>(v.Items.size()));
                for (const TaggedValue& item : v.Items) Payload(item);
                break;
        }
    }

private:
    ByteArray& out_;
};

// Reads with a bounds check before every access; the first fault stops the read and is kept.
class Reader {
public:
    explicit Reader(const ByteArray& in) : in_(in) {}

    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    bool AtEnd() const { return pos_ == in_.size(); }
    std::size_t Left() const { return in_.size() - pos_; }

    // Only the first reason is kept, because later ones would merely follow from it. The stored
    // text always ends in a position, so it is never empty and Failed can use emptiness as its
    // test.
    void Fail(std::string why) {
        if (error_.empty()) error_ = std::move(why) + " at byte " + std::to_string(pos_);
    }

    // Compares with the bytes left instead of adding n to the position, a sum that a huge length
    // could overflow. After any fault it refuses even a length of zero, which is what makes the
    // reads that follow harmless no-ops.
    bool Need(std::size_t n) {
        if (Failed()) return false;
        if (Left() < n) {
            Fail("unexpected end of data");
            return false;
        }
        return true;
    }

    std::uint8_t U8() {
        if (!Need(1)) return 0;
        return in_[pos_++];
    }
    std::uint16_t U16() {
        if (!Need(2)) return 0;
        std::uint16_t v = static_cast<std::uint16_t>(in_[pos_] | (in_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    std::uint32_t U32() {
        if (!Need(4)) return 0;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(in_[pos_ + i]) << (8 * i);
        pos_ += 4;
        return v;
    }
    std::string Text(std::size_t n) {
        if (!Need(n)) return {};
        std::string s(reinterpret_cast<const char*>(in_.data() + pos_), n);
        pos_ += n;
        return s;
    }
    ByteArray Bytes(std::size_t n) {
        if (!Need(n)) return {};
        ByteArray b(in_.begin() + static_cast<std::ptrdiff_t>(pos_),
                    in_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
        pos_ += n;
        return b;
    }

    // The tags run from 1 to 7 without gaps, so a range check is enough: 0 and 8 are both refused.
    // A new tag after List needs the upper bound moved.
    std::optional<TagType> Type() {
        std::uint8_t t = U8();
        if (Failed()) return std::nullopt;
        if (t < static_cast<std::uint8_t>(TagType::Bool) || t > static_cast<std::uint8_t>(TagType::List)) {
            Fail("unknown field type " + std::to_string(t));
            return std::nullopt;
        }
        return static_cast<TagType>(t);
    }

    // A count can never exceed the bytes left: every item takes at least one byte.
    std::uint32_t Count() {
        // The number is returned even when refused; callers test Failed before each item, so
        // nothing is built from it.
        std::uint32_t n = U32();
        if (!Failed() && n > Left()) Fail("count " + std::to_string(n) + " larger than the data");
        if (!Failed() && n > MaxCount)
            Fail("count " + std::to_string(n) + " larger than " + std::to_string(MaxCount));
        return n;
    }

    TaggedValue Payload(TagType type, int depth) {
        TaggedValue v;
        v.Type = type;
        if (depth > MaxDepth) {
            Fail("nesting too deep");
            return v;
        }
        switch (type) {
            case TagType::Bool: {
                // A read past the end gives 0, which passes as false, but the fault is already
                // kept. Values of 2 and up are refused instead of being taken as true.
                std::uint8_t b = U8();
                if (b > 1) Fail("bool value " + std::to_string(b));
                v.Bool = b == 1;
                break;
            }
            case TagType::Int:
                v.Int = static_cast<std::int32_t>(U32());
                break;
            case TagType::Float:
                v.Float = std::bit_cast<float>(U32());
                break;
            case TagType::String:
                // The length skips Count and its entry limit: Text compares it with the bytes left
                // before allocating, so a string may be longer than MaxCount.
                v.Text = Text(U32());
                break;
            case TagType::Bytes:
                v.Bytes = Bytes(U32());
                break;
            case TagType::Object:
                ObjectFields(v, depth);
                break;
            case TagType::List: {
                // With no readable item type the list stays empty; the fault is already recorded,
                // so Decode discards the tree.
                std::optional<TagType> itemType = Type();
                if (!itemType) break;
                v.ItemType = *itemType;
                std::uint32_t n = Count();
                for (std::uint32_t i = 0; i < n && !Failed(); ++i)
                    v.Items.push_back(Payload(*itemType, depth + 1));
                break;
            }
        }
        return v;
    }

private:
    void ObjectFields(TaggedValue& v, int depth) {
        std::uint32_t n = Count();
        for (std::uint32_t i = 0; i < n && !Failed(); ++i) {
            std::uint8_t nameLength = U8();
            std::string name = Text(nameLength);
            std::optional<TagType> type = Type();
            if (!type) return;
            if (name.empty()) return Fail("empty field name");
            // Find would only ever give the first of two equal names, hiding the second, so a
            // repeat is a fault.
            if (v.Find(name)) return Fail("repeated field \"" + name + "\"");
            // If the nested payload fails, a partial value is still added here. That does no harm,
            // as Decode never returns a tree after a fault.
            v.Add(std::move(name), Payload(*type, depth + 1));
        }
    }

    const ByteArray& in_;
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace

namespace TaggedBinary {

ByteArray Encode(std::string_view magic, const TaggedValue& root) {
    ByteArray out;
    Writer w(out);
    w.Raw(magic.data(), magic.size());
    w.U16(Version);
    w.Payload(root);
    return out;
}

std::optional<TaggedValue> Decode(const ByteArray& bytes, std::string_view magic) {
    Reader r(bytes);
    // Checked on its own before the rest, so a file of another kind, or one shorter than the tag,
    // is reported as such and not as a damaged one.
    if (r.Text(magic.size()) != magic) {
        engine::Log::Error("Tagged binary: not a \"" + std::string(magic) + "\" file");
        return std::nullopt;
    }
    std::uint16_t version = r.U16();
    // There is no early return: once this has failed, the payload read below finds a count of 0
    // and builds no fields.
    if (!r.Failed() && version != Version) r.Fail("unsupported version " + std::to_string(version));
    TaggedValue root = r.Payload(TagType::Object, 0);
    // Bytes left over after a complete root mean that the lengths and the data disagree, so the
    // whole file is refused.
    if (!r.Failed() && !r.AtEnd()) r.Fail("trailing data");
    if (r.Failed()) {
        engine::Log::Error("Tagged binary: " + r.Error());
        return std::nullopt;
    }
    return root;
}

}  // namespace TaggedBinary
