#pragma once
// The editor scene's editing state: the selection, in the order it was made, and whether a handle
// is being dragged. The info box shows exactly while one element is selected.

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

class MapMakerElement;

class MapEditorSceneManager : public engine::Component {
public:
    inline static engine::Handle<MapEditorSceneManager> Instance;

    std::vector<engine::Handle<MapMakerElement>> Selected;
    bool MovingStuff = false;

    // The selected elements still alive, in selection order.
    static std::vector<MapMakerElement*> SelectedElements();
    static bool IsMoving() { return Instance && Instance->MovingStuff; }

    static void DeSelectAllIcons();
    static void IveBeenSelected(MapMakerElement& me);
    static void IveBeenDeSelected(MapMakerElement& me);
    static void OpenOrCloseInfoBox();
    static void ShowAllSelectedHandles();
    static void DeSelectAllElements();
    static void DeletetAllSelectedElements();

protected:
    void Awake() override { Instance = this; }
    void Start() override;
};
