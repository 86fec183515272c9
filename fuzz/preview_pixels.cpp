// A map preview file (".zvmap2") as the map lists read it from the custom maps folder: a picture
// that reads holds exactly its pixels, and saving and reading it gives the same pixels.
#include "engine/Files.h"
#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"
#include "maps/GetLocalSavedMapPreviewImages.h"
#include "maps/MapPreviewImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::string path = fuzz::ScratchFolder() + "/fuzz.zvmap2";
    if (!engine::Files::WriteAllBytes(path, {data, size})) return 0;
    const std::optional<MapPreviewImage> image = GetLocalSavedMapPreviewImages::GetSpriteFromPath(path);
    if (!image) return 0;
    fuzz::Check(image->Pixels.size() == MapPreviewImage::ByteCount, "a picture holds exactly its pixels");
    const std::optional<MapPreviewImage> back =
        MapPreviewImage::FromFile(MapPreviewImage::ByteArrayFile(image->Pixels), "written.zvmap2");
    fuzz::Check(back && back->Pixels == image->Pixels, "preview round trip");
    return 0;
}
