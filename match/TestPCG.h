#pragma once
// A developer key of the arena: G replaces the current match's map with a newly generated one
// from these options and rebuilds the arena on it. The arena carries it only with the developer
// setting BEAMFIELD_DEV_KEYS=1 in the environment, so that a key bound to G never regenerates a
// player's match.

#include "engine/Component.h"
#include "maps/MapGenerator.h"

class testPCG : public engine::Component {
public:
    bool symX = true;
    bool symY = true;
    int Nodes = 16;
    int Homenodes = 1;
    int HomenodesDistance = 2;
    int SuperNodes = 0;
    int UltraNodes = 0;
    int Walls = 0;
    int SuperWalls = 0;

    static bool Wanted();

    MapGenerationOptions Options() const;
    // The current match plays a new procedural map from Options(), from its next arena build on.
    void Regenerate();

protected:
    void Update() override;
};
