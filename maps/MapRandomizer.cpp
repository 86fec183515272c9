/*
 * Draws built-in map types at random and turns a round's entry into match map data.
 */
#include "maps/MapRandomizer.h"

#include "core/Chooser.h"
#include "engine/Random.h"
#include "maps/DefaultMapData.h"

namespace {
// One past the last built-in value, so loops over the types stop before it.
constexpr int kBuiltInMaps = int(DefaultMapType::ArenaSuper) + 1;
}  // namespace

std::vector<int> MapRandomizer::GenerateRandomMapIndices() {
    std::vector<int> indices(levelListLength);
    for (int& index : indices) {
        std::vector<Choice> choices;
        for (int type = 0; type < kBuiltInMaps; ++type) choices.emplace_back(type, 1);
        index = Chooser::Choose(choices);
    }
    return indices;
}

MatchMapData MapRandomizer::GetNextMap(const std::vector<int>& indices, int roundNumber) {
    // Round 53 with 50 entries reads index 3. The empty test also prevents a modulo by zero.
    const int type = indices.empty() ? 0 : indices[std::size_t(roundNumber) % indices.size()];
    return DefaultMapData::MatchMapDataFromMapType(DefaultMapType(type));
}

int MapRandomizer::GetRandomDefaultMap() { return engine::Random::Sim().Range(0, kBuiltInMaps); }
