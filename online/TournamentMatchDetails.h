#pragma once
// The match details a tournament service hands over: the match's id, whether this device hosts,
// the endpoint for result reports, the purpose (what the game starts) and the teams with their
// players. They come from outside, so sizes, counts and texts are bounded before use.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TournamentPlayer {
    std::string Id;
    std::string DisplayName;
    bool Local = false;
};

struct TournamentTeam {
    std::string Id;
    std::string DisplayName;
    std::vector<TournamentPlayer> Players;
};

enum class TournamentPurpose : int {
    RunNormally = 0,
    CasualMatch = 1,
    RankedMatch = 2,
    BotMatch = 3,
    Tutorial = 4,
    Rematch = 5,
    Settings = 6,
    HostLobby = 7,
    JoinLobby = 8,
};

struct TournamentMatchDetails {
    static constexpr std::size_t MaxFileBytes = 64 * 1024;
    static constexpr std::size_t MaxTeams = 16;
    static constexpr std::size_t MaxPlayersPerTeam = 16;
    static constexpr std::size_t MaxTextBytes = 128;

    std::string MatchId;
    bool Host = false;
    std::string MatchEndEndpoint;
    int Purpose = 0;  // a TournamentPurpose value; any other starts nothing
    std::vector<TournamentTeam> Teams;

    // The first player marked local, team by team in order.
    const TournamentPlayer* LocalPlayer() const;

    // {"matchId", "host", "matchEndEndpoint", "purpose", "teams": [{"id", "displayName",
    // "players": [{"id", "displayName", "local"}]}]}; nothing, with the reason, when the text is
    // not such an object or breaks a bound.
    static std::optional<TournamentMatchDetails> FromJsonText(std::string_view text, std::string& error);
    static std::optional<TournamentMatchDetails> FromFile(const std::string& path, std::string& error);
};
