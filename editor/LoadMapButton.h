#pragma once
// Opening maps in the editor: the load button shows a list of every map (built-in, resource and
// custom; broken custom maps are listed but cannot be opened), and choosing one reopens the editor
// scene with that map built into elements, its options and its name.

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"

class MapData;
class SaveMapButton;
namespace engine {
class GameObject;
}

class LoadMapButton : public engine::Component {
public:
    inline static engine::Handle<LoadMapButton> Instance;
    // The map the next editor scene builds; cleared as that scene starts.
    inline static std::shared_ptr<MapData> MapToLoad;

    engine::Handle<SaveMapButton> _SaveMapButton;
    engine::Handle<engine::GameObject> Populator;
    bool loadMapVisible = false;

    static void LoadMapStatic(std::shared_ptr<MapData> customMapData);
    void LoadThisMap(std::shared_ptr<MapData> customMapData) { LoadMapStatic(std::move(customMapData)); }
    void LoadMapButtonPressed();

protected:
    void Awake() override { Instance = this; }
    void Start() override;

private:
    void FillList();
};
