#pragma once
// The palette table of the match and online fixtures: twelve palettes told apart by their
// numbers (base red and highlight green both number / 20), so a test can read which palette a
// colour came from.

#include "core/services/PlayerColours.h"
#include "engine/GameObject.h"

inline void AddNumberedPalettes(engine::GameObject& root) {
    auto* palettes = root.AddComponent<playerColours>();
    for (int i = 0; i < 12; ++i)
        palettes->Players.push_back(
            {engine::Color(float(i) / 20, 0, 0, 1), engine::Color(0, float(i) / 20, 0, 1)});
}
