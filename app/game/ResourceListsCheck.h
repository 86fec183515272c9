#pragma once
// The lists in the resources folder that the game reads its maps from: the built-in map files'
// list (each name a map text beside it) and the tutorial missions' maps (one map a line). A game
// folder whose lists are missing, empty or name what does not read is broken, and every run says
// so at start-up rather than playing on without those maps.

#include <string>

// True when both lists hold maps and every map they hold reads; otherwise false with the file and
// what is wrong with it in error.
bool CheckResourceLists(std::string& error);
