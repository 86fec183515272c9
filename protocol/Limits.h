#pragma once
// Every bound both ends of the protocol keep: what a message may hold and how large it may be.
// docs/server.md lists them for client authors.

#include <cstddef>

namespace protocol::limits {

inline constexpr int ProtocolVersion = 1;

inline constexpr std::size_t ControlMessageBytes = 262144;
inline constexpr int JsonDepth = 32;
inline constexpr std::size_t RelayFrameBytes = 4096;

inline constexpr std::size_t DisplayNameBytes = 32;
inline constexpr std::size_t UserNameMin = 3;
inline constexpr std::size_t UserNameMax = 32;
inline constexpr std::size_t PasswordMin = 8;
inline constexpr std::size_t PasswordMax = 128;
inline constexpr std::size_t ControlsBytes = 16384;
inline constexpr std::size_t LobbyDataBytes = 131072;
inline constexpr std::size_t RecordIdMax = 64;
inline constexpr std::size_t MatchDataBytes = 4096;
inline constexpr std::size_t TokenChars = 128;
// Short codes, event keys, property codes, error texts and the like.
inline constexpr std::size_t NameBytes = 64;
inline constexpr std::size_t MessageTextBytes = 1024;
inline constexpr std::size_t MaxPendingMatchesListed = 100;
inline constexpr std::size_t MaxParticipants = 16;
inline constexpr int MaxPeerId = 255;
// A lobby's members, the host included: the seats of the largest map and its spectators. A
// lobby's pending match stays listed after each join until it is full.
inline constexpr std::size_t MaxLobbyMembers = 16;
static_assert(MaxLobbyMembers <= MaxParticipants, "every member is a participant of the lobby's match");

// Relay frames one connection may send, and one session take in: a burst, then a steady rate,
// both far above the game's own (a handful of moves, turns and builds a second).
inline constexpr double RelayFrameBurst = 240;
inline constexpr double RelayFramesPerSecond = 120;

// The longest a link of either end holds back what was sent on it (a lost packet resent until it
// gets through) before it counts the other end as gone.
inline constexpr double LinkStallSeconds = 10;

}  // namespace protocol::limits
