/*
 * Compares names without regard to letter case and words the message for a name that is not in a
 * list. UnknownName lists the names and asks ClosestName for a suggestion, which ranks them by
 * EditDistance.
 */
#include "app/game/NameChoice.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace {

// tolower is defined only for unsigned char values and EOF, so a negative char must be converted
// first.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Letter insertions, deletions and changes that turn a into b, case aside. The given name is
// typed by hand and the names are the game's own, so both are short; a long typo is cut.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    constexpr std::size_t kLongest = 256;
    a = a.substr(0, kLongest);
    // One row of the distance table is enough: before step i, row[j] is the cost of turning the
    // first i - 1 letters of a into the first j of b.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            // The three choices are dropping a letter of a, inserting one of b, or matching or
            // changing. "aren" against "Arena" gives 1, the inserted last letter.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string ClosestName(std::string_view given, const std::vector<std::string>& names) {
    std::string closest;
    std::size_t best = 0;
    for (const std::string& name : names) {
        const std::size_t distance = EditDistance(given, name);
        // The first name is taken whatever its distance; after that the strict comparison keeps
        // the earlier of equals.
        if (closest.empty() || distance < best) closest = name, best = distance;
    }
    return closest;
}

std::string UnknownName(std::string_view kind, std::string_view given, const std::vector<std::string>& names) {
    std::string message = "unknown " + std::string(kind) + " " + std::string(given.substr(0, 100)) + ": the " +
                          std::string(kind) + "s are ";
    for (std::size_t i = 0; i < names.size(); ++i) message += (i ? ", " : "") + names[i];
    if (!names.empty()) message += "; the closest is " + ClosestName(given, names);
    return message;
}
