#include "online/DefaultNameGenerator.h"

#include "core/Constants.h"
#include "engine/Random.h"

std::string DefaultNameGenerator::GenerateName() {
    if (PreExistingNameFromAnotherPlatform) return *PreExistingNameFromAnotherPlatform;
    // The effects stream, so that naming never shifts the simulation's draws.
    return Constants::DefaultName + std::to_string(engine::Random::Fx().Range(1, 101));
}
