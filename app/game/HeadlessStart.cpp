#include "app/game/HeadlessStart.h"

#include <memory>

#include "app/game/GameStart.h"
#include "engine/AudioBackend.h"
#include "engine/Random.h"
#include "engine/RenderBackend.h"
#include "engine/World.h"

GameMaster* BeginHeadless(engine::World& world, std::uint64_t seed, std::string& error) {
    engine::Random::InitState(seed);
    world.SetRenderBackend(std::make_unique<engine::NullRenderBackend>());
    world.SetAudioBackend(std::make_unique<engine::NullAudioBackend>());
    GameMaster* gm = GameStart::Begin();
    if (!gm) error = "the persistent object has no match launcher";
    return gm;
}
