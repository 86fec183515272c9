#pragma once
// The game started headless in a world of its own, as the window starts it: seeded, on the fixed
// clock with the null backends. For runs that play many matches one after another (the round
// robin, the computer players' benchmarks).

#include <cstdint>
#include <string>

class GameMaster;
namespace engine {
class World;
}

// The match launcher; null, with the reason in error, when there is none.
GameMaster* BeginHeadless(engine::World& world, std::uint64_t seed, std::string& error);
