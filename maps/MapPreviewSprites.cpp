/*
 * Turns a preview's byte triples into a stored picture and returns the name it went in under. The
 * two prefixes keep a custom and a resource map of the same name apart.
 */
#include "maps/MapPreviewSprites.h"

#include "engine/Pictures.h"

std::string MapPreviewSprites::Custom(const std::string& mapName, const MapPreviewImage& image) {
    return Store("MapPreview/Custom/" + mapName, image);
}

std::string MapPreviewSprites::Resource(const std::string& mapName, const MapPreviewImage& image) {
    return Store("MapPreview/Resource/" + mapName, image);
}

std::string MapPreviewSprites::Store(std::string sprite, const MapPreviewImage& image) {
    engine::StoredPicture picture;
    picture.width = MapPreviewImage::Width;
    picture.height = MapPreviewImage::Height;
    // Three bytes make one pixel: 385,536 / 3 = 128,512 entries.
    picture.pixels.reserve(MapPreviewImage::ByteCount / 3);
    // Both run bottom to top; the reader made sure of the byte count.
    for (std::size_t i = 0; i + 2 < image.Pixels.size(); i += 3)
        picture.pixels.emplace_back(image.Pixels[i], image.Pixels[i + 1], image.Pixels[i + 2]);
    engine::Pictures::Put(sprite, std::move(picture));
    return sprite;
}
