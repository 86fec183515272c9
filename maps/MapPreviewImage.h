#pragma once
// A map's preview picture: 502 x 256 pixels, three bytes each (red, green, blue), rows from the
// bottom up. Its file (".zvmap2") holds the pixel bytes as one byte array in our tagged container.

#include <cstddef>
#include <optional>
#include <string_view>

#include "maps/TaggedBinary.h"

struct MapPreviewImage {
    static constexpr int Width = 502;
    static constexpr int Height = 256;
    static constexpr std::size_t ByteCount = std::size_t{Width} * Height * 3;  // 385,536
    // A preview file holds the pixels and a few small fields.
    static constexpr std::size_t MaxFileBytes = ByteCount + 64 * 1024;

    ByteArray Pixels;  // exactly ByteCount bytes

    // The file holding one byte array (the game stores only preview pixels this way).
    static ByteArray ByteArrayFile(const ByteArray& bytes);
    // The picture of a preview file; a file that is not one, or holds any other number of bytes,
    // is logged and gives nothing.
    static std::optional<MapPreviewImage> FromFile(const ByteArray& file, std::string_view source);
};
