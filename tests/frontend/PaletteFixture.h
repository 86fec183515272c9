#pragma once
// A world with the persistent registry carrying the game's own palette table.

#include <gtest/gtest.h>

#include "core/PersistentObject.h"
#include "core/References.h"
#include "core/services/DefaultPalettes.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/World.h"

namespace frontendtest {

class PaletteTest : public ::testing::Test {
protected:
    PaletteTest() {
        PersistentTemplate::ClearParts();
        DefaultPalettes::Register();
        engine::Instantiate(PersistentTemplate::Name);
    }

    const playerColours& colours() const { return *Refs::Ref->_playerColours; }

    engine::LogCapture log;
    engine::World world;
};

}  // namespace frontendtest
