/*
 * Builds a text one independent draw at a time, so characters can repeat; a length of zero or less
 * gives an empty text.
 */
#include "core/RandomStringGenerator.h"

#include "engine/Random.h"

std::string RandomStringGenerator::GenerateRandomString(int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text.push_back(GetRandomCharfromString(AvailableChars));
    return text;
}

char RandomStringGenerator::GetRandomCharfromString(std::string_view choices) {
    if (choices.empty()) return '\0';
    return choices[std::size_t(engine::Random::Fx().Range(0, int(choices.size())))];
}
