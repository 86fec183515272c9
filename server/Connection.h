#pragma once

#include <cstdint>

namespace server {

// One client connection; ids are never reused within a run.
using ConnectionId = std::uint64_t;

}  // namespace server
