#pragma once
// Pictures the game makes at run time (map previews), shown by UI images whose sprite is the
// picture's name: a stored picture wins over procedural art of the same name. Each change of a
// name's picture raises its version, so that the drawing side knows to make it anew.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Mathf.h"

namespace engine {

struct StoredPicture {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // width x height, rows bottom to top
    std::uint64_t version = 0;    // set by Pictures::Put
};

class Pictures {
public:
    // A picture whose pixel count does not match its size is refused (false).
    static bool Put(const std::string& name, StoredPicture picture);
    // Null for names without a picture.
    static const StoredPicture* Find(std::string_view name);
    static void Remove(std::string_view name);
};

}  // namespace engine
