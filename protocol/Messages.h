#pragma once
// Every control message of the protocol, by kind: requests (each with its reply record), the
// notifications, the events a request may name and the operator's properties. Both ends and the
// documentation check walk these lists.

#include <string_view>
#include <vector>

#include "protocol/AccountMessages.h"
#include "protocol/Envelope.h"
#include "protocol/EventMessages.h"
#include "protocol/MatchMessages.h"

namespace protocol {

template <class... T>
struct TypeList {};

using Requests = TypeList<Hello, DeviceLogin, Login, SessionLogin, Register, Logout, AccountDetails, ChangeUserDetails,
                          Event, GetProperty, Matchmaking, FindPendingMatches, JoinPendingMatch, RelayJoin, RelayLeave>;
using Notifications = TypeList<MatchFound, MatchNotFound, PeerConnected, PeerDisconnected>;
using Events = TypeList<SetPlayerAppearance, SetMyPrivateData, GetMyPrivateData, WritePendingMatchInfo,
                        ReadPendingMatchInfo, PostNewLobbyData, GetNewLobbyData>;
using Properties = TypeList<CurrentGameVersion, NewsFeedProperty, FeatureListProperty>;

// Calls f.template operator()<T>() for each type of the list, in order.
template <class... T, class F>
void ForEachType(TypeList<T...>, F&& f) {
    (f.template operator()<T>(), ...);
}

template <class... T>
std::vector<std::string_view> NamesOf(TypeList<T...>) {
    return {T::Name...};
}

template <class... T>
bool IsOneOf(TypeList<T...>, std::string_view name) {
    return ((T::Name == name) || ...);
}

}  // namespace protocol
