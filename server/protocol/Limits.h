#pragma once
// Every bound the server puts on what a client sends; docs/server.md lists them for client authors.

#include <cstddef>

namespace server::limits {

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
inline constexpr int MaxPendingMatchesListed = 100;

// The window of the logins-per-address allowance (BackendOptions), and failed user-name logins
// per name.
inline constexpr double LoginAddressWindowSeconds = 10;
inline constexpr int FailedLoginsPerName = 5;
inline constexpr double FailedLoginWindowSeconds = 60;

// A client that sends this many refused messages in a row is disconnected.
inline constexpr int RefusedInARow = 20;

inline constexpr double SessionLifetimeSeconds = 30.0 * 24 * 3600;

}  // namespace server::limits
