#pragma once
// One-shot effects made from their templates: explosions and the like.

#include <string>

#include "core/services/ColourPalette.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

// The effect at a place, its particle groups in the palette when it has a colourer; null when the
// template is missing (headless runs may have none).
engine::GameObject* SpawnEffect(const std::string& name, engine::Vector3 at, const ColourPalette& palette = {});
