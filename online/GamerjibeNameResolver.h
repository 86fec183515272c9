#pragma once
// The local player's tournament name and id, and the tournament match id, from the details the
// tournament client holds; empty outside a tournament.

#include <string>

struct GamerjibeNameResolver {
    GamerjibeNameResolver() = delete;

    static std::string GetMyGamerjibeName();
    static std::string GetMyGamerjibeID();
    static std::string MatchId();
};
