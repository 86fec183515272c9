#pragma once

namespace server {

// all: the whole backend in one process; front: log-ins, storage, properties and matchmaking;
// relay: the real-time relay of matches only. Fronts and relays share one PostgreSQL database.
enum class ServerRole { All, Front, Relay };

}  // namespace server
