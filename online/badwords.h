#pragma once
// The word filter for display names: a few entries that may not appear anywhere in a name, and
// entries that may not be a whole piece of it (pieces are split at space, underscore, hyphen and
// vertical bar). Comparison is on the lower-cased text. Both lists are resource files, one entry
// a line, that an operator may replace; they are read when the filter is first used.

#include <string>
#include <string_view>
#include <vector>

struct badwords {
    badwords() = delete;

    static constexpr const char* SubstringListFile = "namefilter/substrings.txt";
    static constexpr const char* WordListFile = "namefilter/words.txt";
    static constexpr std::size_t MaxListBytes = 1024 * 1024;

    static const std::vector<std::string>& ReallyBadWordsList();
    static const std::vector<std::string>& BadWordsList();
    // The entries of a list file, lower-cased; empty (logged) when it cannot be read.
    static std::vector<std::string> ReadList(const std::string& path);

    static bool IsThisBad(std::string_view checkthis);
};

// Unicode-aware helpers for names (UTF-8 in and out).
struct NameText {
    NameText() = delete;

    static std::string ToLower(std::string_view text);
    // Keeps only letters and decimal digits.
    static std::string LettersAndDigits(std::string_view text);
};
