#pragma once
// A tab of the lobby's map choice: pressing it lights it alone (green outline, the others black)
// and tells the lobby screen which kind of map to offer.

#include <vector>

#include "engine/Handle.h"
#include "engine/UIElements.h"
#include "engine/UISelectables.h"
#include "maps/MapTabs.h"

class MapTabButton : public engine::Button {
public:
    engine::Handle<engine::Image> Outline;
    MapTabs Tab = MapTabs::Default;
    // Every tab of the scene, gathered when this one starts.
    std::vector<engine::Handle<MapTabButton>> tabs;

    void ButtonPressed();
    void Highlight();
    void UnHighlight();

protected:
    void Awake() override;
    void Start() override;
};
