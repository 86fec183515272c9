#include "server/match/ShortCodes.h"

namespace server {

ShortCodeRule RuleOf(std::string_view shortCode) {
    if (shortCode == "autoMatch1v1" || shortCode == "onevoneonline22") return ShortCodeRule::Pairing;
    if (shortCode == "customonevone24" || shortCode == "externalonevone21" || shortCode == "externalmulticustommatch")
        return ShortCodeRule::Pending;
    if (shortCode == "multicustommatch24") return ShortCodeRule::CancelOnly;
    return ShortCodeRule::Unknown;
}

}  // namespace server
