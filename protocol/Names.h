#pragma once
// The names the game's own code uses too: event keys, matchmaking short codes, property codes and
// the keys of match data. Each message record takes its name from here (Messages.h has them all).

#include <string_view>

namespace protocol::names {

inline constexpr std::string_view SetPlayerAppearance = "SetPlayerAppearance";
inline constexpr std::string_view SetMyPrivateData = "setmyprivatedata";
inline constexpr std::string_view GetMyPrivateData = "getmyprivatedata";
inline constexpr std::string_view WritePendingMatchInfo = "writependingmatchinfo";
inline constexpr std::string_view ReadPendingMatchInfo = "readpendingmatchinfo";
inline constexpr std::string_view PostNewLobbyData = "postNewLobbyData";
inline constexpr std::string_view GetNewLobbyData = "getNewLobbyData";

inline constexpr std::string_view CurrentGameVersion = "currentgameversion";
inline constexpr std::string_view NewsFeed = "newsfeed";
inline constexpr std::string_view FeatureList = "featurelist";

// The key of the looks that "SetPlayerAppearance" stores, inside the account's script data.
inline constexpr std::string_view AppearanceKey = "appearance";
// The only matchmaking action.
inline constexpr std::string_view CancelAction = "cancel";
// Match data that holds this key is a host's: listed as a pending match.
inline constexpr std::string_view HostKey = "host";
// In a host's match data: the match is a lobby, which its joiners enter instead of a match.
inline constexpr std::string_view LobbyKey = "lobby";
// The host's pending match id inside its match data: it claims the records kept under that id.
inline constexpr std::string_view PendingMatchIdKey = "pendingmatchid";

}  // namespace protocol::names

// The matchmaking short codes the game uses.
namespace protocol::shortcodes {
inline constexpr std::string_view Automatch1v1 = "autoMatch1v1";
inline constexpr std::string_view OneVOneOnline = "onevoneonline22";
inline constexpr std::string_view CustomOneVOne = "customonevone24";
inline constexpr std::string_view ExternalOneVOne = "externalonevone21";
inline constexpr std::string_view ExternalMultiCustomMatch = "externalmulticustommatch";
inline constexpr std::string_view MultiCustomMatch = "multicustommatch24";
}  // namespace protocol::shortcodes
