/*
 * Turns a tournament service's JSON into a TournamentMatchDetails, or into an error text and no
 * result. FromFile checks and reads the file and passes its text to FromJsonText, which reads the
 * top-level fields and goes down through ReadTeam and ReadPlayer. The small readers share one
 * rule: a missing key is accepted and leaves the default, while a wrong type or a broken bound
 * sets error and stops the whole read.
 */
#include "online/TournamentMatchDetails.h"

#include <filesystem>

#include "engine/Files.h"
#include "engine/Json.h"

namespace {

using engine::Json;

// Reads a bounded text field; a missing one stays empty.
bool Text(const Json& object, const char* key, std::string& out, std::string& error) {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    // The comma operator sets error first and then yields false as the returned value.
    if (!found->is_string()) return error = std::string("\"") + key + "\" is not a string", false;
    out = found->get<std::string>();
    // Counts bytes of UTF-8, not characters: 128 bytes pass, 129 fail.
    if (out.size() > TournamentMatchDetails::MaxTextBytes)
        return error = std::string("\"") + key + "\" is longer than " +
                       std::to_string(TournamentMatchDetails::MaxTextBytes) + " bytes",
               false;
    return true;
}

bool Flag(const Json& object, const char* key, bool& out, std::string& error) {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    if (!found->is_boolean()) return error = std::string("\"") + key + "\" is not true or false", false;
    out = found->get<bool>();
    return true;
}

// The array under key, at most max entries; a missing one is empty.
const Json* List(const Json& object, const char* key, std::size_t max, std::string& error) {
    // A shared empty array stands in for a missing key, so a null result means an error and
    // nothing else. Otherwise the pointer leads into object, which has to outlive its use.
    static const Json none = Json::array();
    const auto found = object.find(key);
    if (found == object.end()) return &none;
    if (!found->is_array()) return error = std::string("\"") + key + "\" is not a list", nullptr;
    if (found->size() > max)
        return error = std::string("more than ") + std::to_string(max) + " entries in \"" + key + "\"", nullptr;
    return &*found;
}

bool ReadPlayer(const Json& json, TournamentPlayer& player, std::string& error) {
    if (!json.is_object()) return error = "a player is not an object", false;
    return Text(json, "id", player.Id, error) && Text(json, "displayName", player.DisplayName, error) &&
           Flag(json, "local", player.Local, error);
}

bool ReadTeam(const Json& json, TournamentTeam& team, std::string& error) {
    if (!json.is_object()) return error = "a team is not an object", false;
    if (!Text(json, "id", team.Id, error) || !Text(json, "displayName", team.DisplayName, error)) return false;
    const Json* players = List(json, "players", TournamentMatchDetails::MaxPlayersPerTeam, error);
    if (!players) return false;
    // Each player is filled in place at the end of the list. A failure leaves a half-read entry
    // there, which does no harm because FromJsonText then drops all the details.
    for (const Json& entry : *players)
        if (!ReadPlayer(entry, team.Players.emplace_back(), error)) return false;
    return true;
}

}  // namespace

// The pointer leads into Teams, so it lasts only as long as these details live and their lists
// stay unchanged.
const TournamentPlayer* TournamentMatchDetails::LocalPlayer() const {
    for (const TournamentTeam& team : Teams)
        for (const TournamentPlayer& player : team.Players)
            if (player.Local) return &player;
    return nullptr;
}

std::optional<TournamentMatchDetails> TournamentMatchDetails::FromJsonText(std::string_view text, std::string& error) {
    // Checked before parsing, so a text over the limit costs no parse: 65536 bytes pass, 65537 do
    // not.
    if (text.size() > MaxFileBytes) return error = "the match details are larger than 64 KiB", std::nullopt;
    const std::optional<Json> json = engine::ParseJson(text, "tournament match details");
    if (!json || !json->is_object()) return error = "the match details are not a JSON object", std::nullopt;
    TournamentMatchDetails details;
    if (!Text(*json, "matchId", details.MatchId, error) || !Flag(*json, "host", details.Host, error) ||
        !Text(*json, "matchEndEndpoint", details.MatchEndEndpoint, error))
        return std::nullopt;
    if (const auto purpose = json->find("purpose"); purpose != json->end()) {
        // The range is tested on the 64-bit value before it is narrowed: 2147483648 is refused
        // instead of changing its value in the cast to int. Numbers that TournamentPurpose does
        // not name, such as 42, get through.
        if (!purpose->is_number_integer() || purpose->get<long long>() < INT32_MIN || purpose->get<long long>() > INT32_MAX)
            return error = "\"purpose\" is not a whole number", std::nullopt;
        details.Purpose = static_cast<int>(purpose->get<long long>());
    }
    const Json* teams = List(*json, "teams", MaxTeams, error);
    if (!teams) return std::nullopt;
    for (const Json& entry : *teams)
        if (!ReadTeam(entry, details.Teams.emplace_back(), error)) return std::nullopt;
    return details;
}

std::optional<TournamentMatchDetails> TournamentMatchDetails::FromFile(const std::string& path, std::string& error) {
    if (!std::filesystem::is_regular_file(path)) return error = "no tournament match details at " + path, std::nullopt;
    std::error_code failed;
    // When the size cannot be read, file_size returns the largest possible value and sets failed;
    // testing failed afterwards keeps that from being reported as a file too large.
    if (std::filesystem::file_size(path, failed) > MaxFileBytes && !failed)
        return error = path + ": the match details are larger than 64 KiB", std::nullopt;
    const std::optional<std::string> text = engine::Files::ReadAllText(path, MaxFileBytes);
    if (!text) return error = "cannot read the tournament match details " + path, std::nullopt;
    std::optional<TournamentMatchDetails> details = FromJsonText(*text, error);
    // Puts the path before the reason, as in: match.json: "host" is not true or false.
    if (!details) error = path + ": " + error;
    return details;
}
