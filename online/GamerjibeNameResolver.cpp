/*
 * Looks the details up afresh on each call, so an answer follows whatever the client holds at that
 * moment and nothing is cached here.
 */
#include "online/GamerjibeNameResolver.h"

#include "online/TournamentClient.h"

namespace {

const TournamentMatchDetails* Details() {
    const TournamentClient* client = TournamentClient::Installed.get();
    return client && client->MatchDetails() ? &*client->MatchDetails() : nullptr;
}

}  // namespace

std::string GamerjibeNameResolver::GetMyGamerjibeName() {
    const TournamentMatchDetails* details = Details();
    const TournamentPlayer* me = details ? details->LocalPlayer() : nullptr;
    return me ? me->DisplayName : std::string();
}

std::string GamerjibeNameResolver::GetMyGamerjibeID() {
    const TournamentMatchDetails* details = Details();
    const TournamentPlayer* me = details ? details->LocalPlayer() : nullptr;
    return me ? me->Id : std::string();
}

// Needs only the details, so the id is returned even when they name no local player, unlike the
// two lookups above.
std::string GamerjibeNameResolver::MatchId() {
    const TournamentMatchDetails* details = Details();
    return details ? details->MatchId : std::string();
}
