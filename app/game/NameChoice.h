#pragma once
// Telling a player who typed a name that is not one of the game's: the valid names, listed, and
// the one closest to what was typed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The name nearest to given by edits of single letters, letter case aside; the first of equals.
// Empty when there are no names.
std::string ClosestName(std::string_view given, const std::vector<std::string>& names);
// "unknown <kind> <given>: the <kind>s are A, B, C; the closest is B".
std::string UnknownName(std::string_view kind, std::string_view given, const std::vector<std::string>& names);
// Equal but for letter case.
bool SameLetters(std::string_view a, std::string_view b);
