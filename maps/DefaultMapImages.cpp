/*
 * Finds a map type's menu picture in the list of the component that the scene registered.
 */
#include "maps/DefaultMapImages.h"

std::optional<std::string> DefaultMapImages::SpriteFromDefaultMap(DefaultMapType map) {
    const DefaultMapImages* images = Instance.get();
    if (!images) return std::nullopt;
    // Custom is 10, past the last picture, so it reads index 8, the entry of Random.
    const int index =
        map == DefaultMapType::Custom ? static_cast<int>(DefaultMapType::Random) : static_cast<int>(map);
    if (index < 0 || index >= static_cast<int>(images->Images.size())) return std::nullopt;
    return images->Images[static_cast<std::size_t>(index)];
}
