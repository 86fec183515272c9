/*
 * Wraps preview pixels in a tagged container and unwraps them again, both ways using the same
 * magic and field name.
 */
#include "maps/MapPreviewImage.h"

#include <string>

#include "engine/Log.h"

namespace {
constexpr const char* BytesField = "Bytes";
}

ByteArray MapPreviewImage::ByteArrayFile(const ByteArray& bytes) {
    TaggedValue root = TaggedValue::OfObject();
    root.Add(BytesField, TaggedValue::OfBytes(bytes));
    return TaggedBinary::Encode(TaggedBinary::PreviewMagic, root);
}

std::optional<MapPreviewImage> MapPreviewImage::FromFile(const ByteArray& file, std::string_view source) {
    std::optional<TaggedValue> root = TaggedBinary::Decode(file, TaggedBinary::PreviewMagic);
    // This points into root, so root must outlive it; the pixels are copied out only at the
    // return.
    const TaggedValue* bytes = root ? root->Find(BytesField) : nullptr;
    std::string fault;
    // The null test comes first, so the type and size are read only from a field that exists.
    if (!bytes || bytes->Type != TagType::Bytes) {
        fault = "no pixel bytes";
    } else if (bytes->Bytes.size() != ByteCount) {
        fault = std::to_string(bytes->Bytes.size()) + " pixel bytes instead of " + std::to_string(ByteCount);
    }
    if (!fault.empty()) {
        engine::Log::Error("Map preview " + std::string(source) + " not loaded: " + fault);
        return std::nullopt;
    }
    return MapPreviewImage{bytes->Bytes};
}
