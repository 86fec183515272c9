#pragma once
// Makes block art from the registry's template table under a block's transform. Templated on
// the arena's BlockArt so that core needs nothing of it.

#include <string>

#include "core/Prefabs.h"
#include "core/References.h"
#include "core/Things.h"
#include "engine/Templates.h"
#include "engine/Transform.h"

class BlockArt;

struct ArtSpawner {
    ArtSpawner() = delete;

    // The art of the kind, or null for kinds without art (or without a template table).
    template <class Art = BlockArt>
    static Art* SpawnBlockArt(engine::Transform& parent, Things whatami) {
        const Prefabs* prefabs = Refs::Ref ? Refs::Ref->_Prefabs.get() : nullptr;
        const std::string* art = prefabs ? prefabs->GetBlockArt(whatami) : nullptr;
        return art ? SpawnBlockPrefab<Art>(parent, *art) : nullptr;
    }
    template <class Art = BlockArt>
    static Art* SpawnBlockPrefab(engine::Transform& parent, const std::string& templateName) {
        return engine::Instantiate<Art>(templateName, &parent);
    }
};
