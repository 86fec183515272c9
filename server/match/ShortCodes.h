#pragma once
// The matchmaking short codes the game uses and how each one pairs players.

#include <string_view>

namespace server {

enum class ShortCodeRule {
    Pairing,     // two searchers meet, first come first served
    Pending,     // a host's request is listed until one player joins it
    CancelOnly,  // requests are only ever cancelled
    Unknown,
};

ShortCodeRule RuleOf(std::string_view shortCode);

}  // namespace server
