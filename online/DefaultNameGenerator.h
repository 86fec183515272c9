#pragma once
// The display name a new device account starts with: "Zaptortron" and a number from 1 to 100, or
// the name the player already has on another platform.

#include <optional>
#include <string>

struct DefaultNameGenerator {
    DefaultNameGenerator() = delete;

    inline static std::optional<std::string> PreExistingNameFromAnotherPlatform;

    static std::string GenerateName();
};
