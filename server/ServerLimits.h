#pragma once
// The bounds the server keeps on its own (what both ends keep is in protocol/Limits.h).

namespace server::limits {

// The window of the logins-per-address allowance (BackendOptions). Failed user-name logins per
// user name and address: past the allowance that address is refused for the window. Per user name
// alone they only slow tries down, so a stranger cannot lock the owner out.
inline constexpr double LoginAddressWindowSeconds = 10;
inline constexpr int FailedLoginsPerName = 5;
inline constexpr double FailedLoginWindowSeconds = 60;
inline constexpr double SlowedLoginSeconds = 2;

// A client that sends this many refused messages in a row is disconnected.
inline constexpr int RefusedInARow = 20;

inline constexpr double SessionLifetimeSeconds = 30.0 * 24 * 3600;

}  // namespace server::limits
