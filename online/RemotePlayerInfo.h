#pragma once
// The two players' records of an online match, built once from the match-found message's
// participants when the match becomes ready: this device's player on the left (team 1, base 0),
// the other on the right (team 2, base 1), each numbered by its peer id, named and dressed from its
// participant data. A palette or body chosen there is outside input and is kept inside the tables.

#include "match/PlayerInfo.h"
#include "online/BackendTypes.h"

struct RemotePlayerInfo {
    RemotePlayerInfo() = delete;

    // Empty without a backend manager or a match-found message.
    static PlayerInfos CreateRemotePlayerinfo();
    static PlayerInfos CreateRemotePlayerinfo(const MatchFoundMessage& message, int myPeerId);
    // None for a spectator.
    static std::shared_ptr<PlayerInfo> PlayerInfoFromParticipant(const Participant& participant, int myPeerId);
    static PlayerAppearance GetAppearance(bool local, const Participant& participant);
    // When this device only watches (two remote records): the higher number moves to the left
    // with body 1, the other stays right with body 0.
    static void IfBothRemoteFlipHighest(PlayerInfos& list);
};
