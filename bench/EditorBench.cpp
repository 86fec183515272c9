// The map editor: building the largest built-in map into editor elements (the builder and the
// elements' first frame; the map before is cleared outside the timing), and saving it with its
// preview picture into a scratch data folder: what the frame of the save pays, and the time until
// the worker has both files on the disk.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game/EditorRun.h"
#include "app/game/HeadlessStart.h"
#include "editor/BackgroundSaves.h"
#include "editor/EditorMaps.h"
#include "editor/LoadMapMapMaker.h"
#include "editor/LobbyMapParent.h"
#include "editor/SaveMapButton.h"
#include "engine/Log.h"
#include "maps/DefaultMapType.h"
#include "maps/MapData.h"

namespace {

std::size_t ElementCount(const MapData& map) {
    return map.Volumes.size() + map.SpawnPoints.size() + map.SpawnSquares.size() + map.Pipes.size() +
           map.FuelNodes.size() + map.MapBlocks.size() + map.RotBlocks.size() + map.Shops.size() + map.ExZones.size() +
           map.Triggers.size();
}

std::shared_ptr<MapData> LargestBuiltInMap() {
    std::shared_ptr<MapData> largest;
    for (const EditorMaps::Listed& listed : EditorMaps::BuiltIn())
        if (!largest || ElementCount(*listed.map) > ElementCount(*largest)) largest = listed.map;
    return largest;
}

// The editor scene open headless, its user folders in a scratch folder.
struct OpenEditor {
    OpenEditor() : game(1) {
        std::filesystem::create_directories(folder);
        setenv("BEAMFIELD_DATA_DIR", (folder / "data").c_str(), 1);
        setenv("BEAMFIELD_CONFIG_DIR", (folder / "config").c_str(), 1);
        std::string error;
        game.Begin(error);
        ::OpenEditor("", error);
        game.World().RunFrames(2);
        map = LargestBuiltInMap();
    }
    ~OpenEditor() { std::filesystem::remove_all(folder); }

    // The largest map built in, named, with the save button that saves it.
    SaveMapButton* LargestMapToSave() {
        LoadMapMapMaker::LoadMap(*map, static_cast<int>(PurposeForLoadMap::Editor));
        game.World().RunFrame();
        SaveMapButton* save = SaveMapButton::Instance.get();
        save->MapName = "Largest";
        return save;
    }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("beamfield-editor-bench-" + std::to_string(::getpid()));
    engine::LogCapture quiet{false};
    HeadlessGame game;
    std::shared_ptr<MapData> map;
};

void BM_EditorBuildLargestMap(benchmark::State& state) {
    OpenEditor editor;
    for (auto _ : state) {
        // The map before goes as a scene change takes it, apart from the build.
        state.PauseTiming();
        LobbyMapParent::DestroyMe();
        editor.game.World().RunFrame();
        state.ResumeTiming();
        LoadMapMapMaker::LoadMap(*editor.map, static_cast<int>(PurposeForLoadMap::Editor));
        editor.game.World().RunFrame();
    }
    state.counters["elements"] = static_cast<double>(ElementCount(*editor.map));
}
BENCHMARK(BM_EditorBuildLargestMap)->Unit(benchmark::kMillisecond);

void BM_EditorSaveLargestMapWithPreview(benchmark::State& state) {
    OpenEditor editor;
    SaveMapButton* save = editor.LargestMapToSave();
    for (auto _ : state) {
        save->SaveMap();
        // What the frame pays ends here; the worker's writing is timed by the benchmark below.
        state.PauseTiming();
        BackgroundSaves::Finish();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditorSaveLargestMapWithPreview)->Unit(benchmark::kMillisecond);

// The same save until both files are synced to the disk, as the worker writes them.
void BM_EditorSaveLargestMapWithPreviewOnDisk(benchmark::State& state) {
    OpenEditor editor;
    SaveMapButton* save = editor.LargestMapToSave();
    for (auto _ : state) {
        save->SaveMap();
        BackgroundSaves::Finish();
    }
}
BENCHMARK(BM_EditorSaveLargestMapWithPreviewOnDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
