// The legacy map reader: a map it accepts is written and read back unchanged.
#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"
#include "maps/MapBinaryFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    if (std::shared_ptr<MapData> map = MapBinaryFormat::Read(fuzz::Bytes(data, size), "fuzz.zvmap")) {
        const ByteArray written = MapBinaryFormat::Write(*map);
        const std::shared_ptr<MapData> back = MapBinaryFormat::Read(written, "written.zvmap");
        fuzz::Check(back && MapBinaryFormat::Write(*back) == written, "legacy map round trip");
    }
    return 0;
}
