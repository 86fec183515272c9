#pragma once
// Matchmaking, pending (custom) matches, joining and leaving the relay, and the notifications
// that come of them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Fields.h"
#include "protocol/Names.h"

namespace protocol {

using names::CancelAction;
using names::HostKey;
using names::PendingMatchIdKey;

inline constexpr ObjectRule MatchDataRule{limits::MatchDataBytes};

// A search (or a host's listing) under a short code, or with Action "cancel" the end of this
// account's request under it. The result comes later as matchFound or matchNotFound.
struct Matchmaking {
    static constexpr std::string_view Name = "matchmaking";
    static constexpr bool LoggedIn = true;
    using Reply = Empty;
    std::string MatchShortCode;
    std::optional<int> Skill;
    Json MatchData = Json::object();
    Json ParticipantData = Json::object();
    std::optional<std::string> Action;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("matchShortCode", m.MatchShortCode, rules::Name);
        v.Int("skill", m.Skill, rules::AnyInt);
        v.Object("matchData", m.MatchData, MatchDataRule);
        v.Object("participantData", m.ParticipantData, MatchDataRule);
        v.Text("action", m.Action, rules::Name);
    }
    friend bool operator==(const Matchmaking&, const Matchmaking&) = default;
};

struct PendingMatchEntry {
    std::string Id;
    std::string MatchShortCode;
    Json MatchData = Json::object();

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("id", m.Id, rules::PendingMatchId);
        v.Text("matchShortCode", m.MatchShortCode, rules::Name);
        v.Object("matchData", m.MatchData, MatchDataRule);
    }
    friend bool operator==(const PendingMatchEntry&, const PendingMatchEntry&) = default;
};

struct FindPendingMatchesReply {
    std::vector<PendingMatchEntry> PendingMatches;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.List("pendingMatches", m.PendingMatches, limits::MaxPendingMatchesListed);
    }
    friend bool operator==(const FindPendingMatchesReply&, const FindPendingMatchesReply&) = default;
};

// Oldest first, at most min(MaxMatchesToFind, 100), the caller's own left out.
struct FindPendingMatches {
    static constexpr std::string_view Name = "findPendingMatches";
    static constexpr bool LoggedIn = true;
    using Reply = FindPendingMatchesReply;
    std::string MatchShortCode;
    std::optional<int> MaxMatchesToFind;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("matchShortCode", m.MatchShortCode, rules::Name);
        v.Int("maxMatchesToFind", m.MaxMatchesToFind, rules::Count);
    }
    friend bool operator==(const FindPendingMatches&, const FindPendingMatches&) = default;
};

struct JoinPendingMatch {
    static constexpr std::string_view Name = "joinPendingMatch";
    static constexpr bool LoggedIn = true;
    using Reply = Empty;
    std::string MatchShortCode;
    std::string PendingMatchId;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("matchShortCode", m.MatchShortCode, rules::Name);
        v.Text("pendingMatchId", m.PendingMatchId, rules::PendingMatchId);
    }
    friend bool operator==(const JoinPendingMatch&, const JoinPendingMatch&) = default;
};

struct MatchParticipant {
    int PeerId = 1;
    std::optional<std::string> Id;  // the account's user id (the game does without it)
    std::string DisplayName;
    Json ParticipantData = Json::object();

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Int("peerId", m.PeerId, rules::PeerId);
        v.Text("id", m.Id, rules::Opaque);
        v.Text("displayName", m.DisplayName, rules::ReportedName);
        v.Object("participantData", m.ParticipantData, MatchDataRule);
    }
    friend bool operator==(const MatchParticipant&, const MatchParticipant&) = default;
};

// An empty host (or port 0) means the host (port) the client reached the backend at. Each
// participant gets its own access token.
struct MatchFound {
    static constexpr std::string_view Name = "matchFound";
    std::string MatchId;
    std::optional<std::string> MatchShortCode;  // the game does without it
    std::string Host;
    int Port = 0;
    std::string AccessToken;
    Json MatchData = Json::object();
    std::vector<MatchParticipant> Participants;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("matchId", m.MatchId, rules::Opaque);
        v.Text("matchShortCode", m.MatchShortCode, rules::Name);
        v.Text("host", m.Host, rules::Host);
        v.Int("port", m.Port, rules::Port);
        v.Text("accessToken", m.AccessToken, rules::Opaque);
        v.Object("matchData", m.MatchData, MatchDataRule);
        v.List("participants", m.Participants, limits::MaxParticipants);
    }
    friend bool operator==(const MatchFound&, const MatchFound&) = default;
};

struct MatchNotFound {
    static constexpr std::string_view Name = "matchNotFound";
    std::string MatchShortCode;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("matchShortCode", m.MatchShortCode, rules::Name);
    }
    friend bool operator==(const MatchNotFound&, const MatchNotFound&) = default;
};

// A peer of a relay match and the joined peers, ascending, this one included.
struct ActivePeerList {
    int PeerId = 1;
    std::vector<int> ActivePeers;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Int("peerId", m.PeerId, rules::PeerId);
        v.Ints("activePeers", m.ActivePeers, rules::PeerId, limits::MaxParticipants);
    }
    friend bool operator==(const ActivePeerList&, const ActivePeerList&) = default;
};

// This connection's own peer id.
struct RelayJoinReply : ActivePeerList {};

// On a connection of its own to the match-found host and port; the token proves the seat.
struct RelayJoin {
    static constexpr std::string_view Name = "relayJoin";
    using Reply = RelayJoinReply;
    std::string MatchId;
    std::string AccessToken;

    template <class V, class Self>
    static void Fields(V& v, Self& m) {
        v.Text("matchId", m.MatchId, rules::Opaque);
        v.Text("accessToken", m.AccessToken, rules::Opaque);
    }
    friend bool operator==(const RelayJoin&, const RelayJoin&) = default;
};

struct RelayLeave : Empty {
    static constexpr std::string_view Name = "relayLeave";
    using Reply = Empty;
};

// A peer of the match joined or left (the active peers as they are after the change).
template <class Tag>
struct PeerChange : ActivePeerList {
    static constexpr std::string_view Name = Tag::Name;
};
struct PeerConnectedName {
    static constexpr std::string_view Name = "peerConnected";
};
struct PeerDisconnectedName {
    static constexpr std::string_view Name = "peerDisconnected";
};
using PeerConnected = PeerChange<PeerConnectedName>;
using PeerDisconnected = PeerChange<PeerDisconnectedName>;

}  // namespace protocol
