// The JSON map reader (".zvmap3"): a map it accepts is written and read back unchanged.
#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"
#include "maps/MapSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    if (std::shared_ptr<MapData> map = MapSerializer::DeSerializeMap(fuzz::Text(data, size), "fuzz.zvmap3")) {
        const std::string written = MapSerializer::SerializeMap(*map);
        const std::shared_ptr<MapData> back = MapSerializer::DeSerializeMap(written, "written.zvmap3");
        fuzz::Check(back && MapSerializer::SerializeMap(*back) == written, "JSON map round trip");
    }
    return 0;
}
