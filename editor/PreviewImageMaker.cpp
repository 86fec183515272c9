/*
 * Makes a map's preview picture and writes it out. Centred shifts a copy of the record to the
 * middle of the frame, MapPicture draws that small, and Draw enlarges it into red, green and blue
 * bytes by repeating pixels. SaveCustomMapPreviewImage writes bytes that are already finished.
 */
#include "editor/PreviewImageMaker.h"

#include "editor/MapShift.h"
#include "maps/MapData.h"
#include "maps/MapFilePath.h"
#include "maps/MapPicture.h"
#include "maps/SaveFiles.h"

namespace {

// The record moved so that its volumes' middle falls on the middle of the picture's frame.
MapData Centred(const MapData& map) {
    std::vector<CoordRect> areas;
    for (const MapVolumeData& v : map.Volumes) areas.push_back(v.Vol);
    if (areas.empty()) return map;
    const CoordRect bounds = CoordRect::BoundsFromMany(areas);
    const Coord frameMiddle = MapPicture::FirstCell + MapPicture::Cells / 2;
    // The size less one leads to the last cell: volumes 11 cells wide from x = 0 end at 10, so
    // their middle is 5.
    return MapShift::Moved(map, frameMiddle - (bounds.Position + (bounds.Size - Coord(1, 1)) / 2));
}

}  // namespace

MapPreviewImage PreviewImageMaker::Draw(const MapData& map) {
    const engine::StoredPicture small = MapPicture::Draw(Centred(map));
    MapPreviewImage image;
    image.Pixels.reserve(MapPreviewImage::ByteCount);
    // Scaled up from the map lists' picture, row by row from the bottom.
    for (int y = 0; y < MapPreviewImage::Height; ++y) {
        // Multiplying before dividing keeps the row in range: of 256 rows, row 255 reads row 127
        // of a 128-row picture.
        const int from = y * small.height / MapPreviewImage::Height;
        for (int x = 0; x < MapPreviewImage::Width; ++x) {
            const engine::Color32 c =
                small.pixels[std::size_t(from) * std::size_t(small.width) + std::size_t(x * small.width / MapPreviewImage::Width)];
            image.Pixels.push_back(c.r);
            image.Pixels.push_back(c.g);
            image.Pixels.push_back(c.b);
        }
    }
    return image;
}

bool PreviewImageMaker::SaveCustomMapPreviewImage(const MapPreviewImage& image, const std::string& folder,
                                                  const std::string& name) {
    bool saved = false;
    // The callback writes to a local, so it has to run before SaveFile returns.
    SaveFiles::SaveFile(folder, name + MapFilePath::previewImagetype, image.Pixels, [&saved](bool ok) { saved = ok; });
    return saved;
}
