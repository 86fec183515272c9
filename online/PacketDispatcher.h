#pragma once
// Hands each received real-time packet to its receiver, after checking it against its sender.
// The relay stamps the sender, but the other peer's program is outside input: a packet from a
// peer that is not in the match, from this device's own id, or from a peer with no remote player
// here, is dropped; in-match messages act only on the sender's own player, blocks and turrets
// (op 1 is a step its player could take (PeerMoveCheck), op 6 only kills the sender's own player,
// ops 3 and 4 carry the sender's or the universal owner's identity and at most the kind's hit
// points, op 3 only kinds a shop sells, ops 2, 3, 4 and 7 only reach cells next to the sender's
// player, op 14 only sets off a cell that holds a stack here); lobby messages that only
// a host sends (103, 105, 106) are dropped from anyone else. Every refusal is logged and changes
// nothing; refusals are logged at a bounded rate.

#include "online/BackendTypes.h"
#include "online/RealTimeSession.h"

struct PacketDispatcher {
    PacketDispatcher() = delete;

    // How far from its player's cell a peer may buy, place, pick up or sell.
    static constexpr int MaxReach = 2;

    // matchInfo: the match-found message of the running match (null outside one).
    static void Dispatch(const RTPacket& packet, const MatchFoundMessage* matchInfo, int myPeerId);
    // The participant marked as host in its participant data, or 0.
    static int HostPeerOf(const MatchFoundMessage& matchInfo);
    // Forgets the refusals logged so far (a new match).
    static void Reset();
    // Logs how many refusals went unlogged, once the log's rate allows; called every frame.
    static void FlushRefusals();
};
