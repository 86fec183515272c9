// The resource lists of a game folder: the first byte picks the list, the rest is its text. 0:
// the built-in list of map files (ListOfDefaultMaps.txt, one resource name a line, beside one map
// file it names); else the tutorial missions' maps, one JSON map a line. Every map read from a
// list is one that reads on its own.
#include "engine/Files.h"
#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"
#include "maps/GetLocalSavedMaps.h"
#include "maps/MapSerializer.h"
#include "tutorial/ProperTutorialMan.h"

namespace {

// A resources folder of the scratch folder, holding one small map file that a list may name.
const std::string& Resources() {
    static const std::string folder = [] {
        const std::string made = fuzz::ScratchFolder() + "/resources";
        engine::Files::WriteAllText(made + "/DefaultMaps/Small.txt",
                                    R"({"Name":"Small","Custom":true,"Volumes":[{"Vol":{"Position":{"x":0,"y":0},"Size":{"x":15,"y":11}}}]})");
        engine::Files::SetResourcesPath(made);
        return made;
    }();
    return folder;
}

void CheckEachReadsAlone(const std::vector<std::shared_ptr<MapData>>& maps) {
    for (const auto& map : maps) {
        fuzz::Check(map != nullptr, "a list gives no empty map");
        fuzz::Check(MapSerializer::DeSerializeMap(MapSerializer::SerializeMap(*map)) != nullptr,
                    "a map of a list reads on its own");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    engine::LogCapture quiet;
    const std::string& folder = Resources();
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    if (data[0] == 0) {
        if (!engine::Files::WriteAllText(folder + "/DefaultMaps/ListOfDefaultMaps.txt", text)) return 0;
        const std::vector<std::string> names = GetLocalSavedMaps::GetListOfDefaultMapsFromResources();
        fuzz::Check(names.size() <= text.size() + 1, "a list names no more entries than it has lines");
        CheckEachReadsAlone(GetLocalSavedMaps::GetDefaultMapsFromResources());
    } else {
        CheckEachReadsAlone(ProperTutorialMan::ParseTuteMaps(text));
    }
    return 0;
}
