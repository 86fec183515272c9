#pragma once
// The server's JSON is the protocol's.

#include "protocol/Json.h"

namespace server {
using protocol::DumpJson;
using protocol::Json;
}  // namespace server
