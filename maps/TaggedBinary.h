#pragma once
// Our small tagged binary container, used for legacy map files (".zvmap") and preview pictures
// (".zvmap2"). A file is a magic tag, a version and one object of named, typed fields that may be
// absent. Decoding checks every length against the bytes left and refuses unknown types, trailing
// bytes and repeated names, so a damaged file gives nothing, never a crash. Layout: docs/map-formats.md.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using ByteArray = std::vector<std::uint8_t>;

enum class TagType : std::uint8_t {
    Bool = 1,
    Int = 2,
    Float = 3,
    String = 4,
    Bytes = 5,
    Object = 6,
    List = 7
};

struct TaggedField;

// One value of the tree. Only the member matching Type is meaningful.
struct TaggedValue {
    TagType Type = TagType::Object;
    bool Bool = false;
    std::int32_t Int = 0;
    float Float = 0.0f;
    std::string Text;
    ByteArray Bytes;
    std::vector<TaggedField> Fields;  // Object, in the order written
    TagType ItemType = TagType::Object;
    std::vector<TaggedValue> Items;  // List; every item has ItemType

    static TaggedValue OfBool(bool v);
    static TaggedValue OfInt(std::int32_t v);
    static TaggedValue OfFloat(float v);
    static TaggedValue OfString(std::string v);
    static TaggedValue OfBytes(ByteArray v);
    static TaggedValue OfObject();
    static TaggedValue OfList(TagType itemType);

    // Object helpers. Add appends a field; Find gives the field of that name, or null.
    void Add(std::string name, TaggedValue value);
    const TaggedValue* Find(std::string_view name) const;
};

struct TaggedField {
    std::string Name;
    TaggedValue Value;
};

namespace TaggedBinary {

// The four-byte magic tags of the two file kinds.
inline constexpr std::string_view MapMagic = "BFMP";
inline constexpr std::string_view PreviewMagic = "BFPV";
inline constexpr std::uint16_t Version = 1;

// Writes magic, version and the root object.
ByteArray Encode(std::string_view magic, const TaggedValue& root);

// Reads a file of the given kind; on any fault logs why and gives nothing.
std::optional<TaggedValue> Decode(const ByteArray& bytes, std::string_view magic);

}  // namespace TaggedBinary
