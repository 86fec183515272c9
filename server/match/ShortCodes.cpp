/*
 * Maps a short code to its pairing rule by exact comparison with the protocol's constants.
 * Matchmaker::Submit looks for a partner only under Pairing; under the other rules a request just
 * waits.
 */
#include "server/match/ShortCodes.h"

#include "protocol/MatchMessages.h"

namespace server {

ShortCodeRule RuleOf(std::string_view shortCode) {
    namespace codes = protocol::shortcodes;
    if (shortCode == codes::Automatch1v1 || shortCode == codes::OneVOneOnline) return ShortCodeRule::Pairing;
    if (shortCode == codes::CustomOneVOne || shortCode == codes::ExternalOneVOne ||
        shortCode == codes::ExternalMultiCustomMatch)
        return ShortCodeRule::Pending;
    if (shortCode == codes::MultiCustomMatch) return ShortCodeRule::CancelOnly;
    return ShortCodeRule::Unknown;
}

}  // namespace server
