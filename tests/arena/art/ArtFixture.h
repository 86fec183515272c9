#pragma once
// An arena with the real block art (the arena fixture stands a recording art in for walls) and
// helpers to read the art's parts.

#include <string>

#include "arena/ArenaFixture.h"
#include "arena/BlockArt.h"
#include "arena/art/BlockArtTemplates.h"
#include "engine/Templates.h"

namespace arttest {

class ArtTest : public arenatest::ArenaTest {
protected:
    ArtTest() { BlockArtTemplates::Register(); }

    template <class Art = BlockArt>
    Art& MakeArt(const std::string& templateName) {
        Art* art = engine::Instantiate<Art>(templateName);
        EXPECT_NE(art, nullptr) << templateName;
        return *art;
    }

    static bool Shown(const engine::Handle<engine::GameObject>& part) { return part && part->activeSelf(); }
};

}  // namespace arttest
