#pragma once

namespace server {

// Initialises ENet once per process; false when it cannot.
bool InitEnet();

}  // namespace server
