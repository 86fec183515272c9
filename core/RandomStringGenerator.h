#pragma once
// Random texts of letters and digits, for pending-match identifiers and generated credentials.
// They come from the effects stream so that they never shift the simulation's numbers.

#include <string>
#include <string_view>

struct RandomStringGenerator {
    RandomStringGenerator() = delete;

    static constexpr std::string_view AvailableChars =
        "qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM1234567890";

    static std::string GenerateRandomString(int length);
    // One character at a uniformly drawn position; none from an empty text.
    static char GetRandomCharfromString(std::string_view choices);
};
