#pragma once
// The procedural map's options panel: two mirror toggles and four sliders (random fuel nodes,
// random weak walls, home nodes per team and their distance from the pipe ends) that make the
// generator's options. It shows only while the chosen map type is Procedural. The last options
// read from any panel are kept for the process, so a panel opened later starts from them.

#include <optional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UISelectables.h"
#include "maps/DefaultMapType.h"
#include "maps/MapGenerator.h"

class PCGMapOptionsUI : public engine::Component {
public:
    engine::Handle<engine::GameObject> OptionsUI;
    engine::Handle<engine::Toggle> SymX, SymY;
    engine::Handle<engine::Slider> Nodes, Walls, HomeNodes, HomeNodeDist;

    inline static std::optional<MapGenerationOptions> LastGenerationOptions;

    void MapSelected(DefaultMapType maptype);
    // The generator's defaults with the six controls' values (sliders rounded to whole numbers);
    // kept as the last options.
    MapGenerationOptions GetOptions();
    void SetOptionsToLastChoice();
    static void SetSlider(engine::Slider* slider, float value);

    // The panel's buttons. Generate: the lobby makes a new procedural map with these options.
    void Generate();
    // Each toggle on or off and each slider anywhere in its range, at random.
    void Randomise();
    static void RandomiseSlider(engine::Slider* slider);
};
