#include "online/DefaultNameGenerator.h"

#include "core/Constants.h"
#include "online/DeviceRandom.h"

std::string DefaultNameGenerator::GenerateName() {
    if (PreExistingNameFromAnotherPlatform) return *PreExistingNameFromAnotherPlatform;
    // Two devices started with the same seed still get different names.
    return Constants::DefaultName + std::to_string(DeviceRandom::Range(1, 101));
}
