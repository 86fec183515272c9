#pragma once
// The real-time relay's matches: each seat (peer id 1, 2, ...) has its own access token, kept only
// as a hash. A connection that joins with a seat's token holds that seat; frames go only to the
// joined connections of the sender's own match, with the sender's peer id taken from its seat.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/Connection.h"

namespace server {

struct RelaySeatChange {
    std::string MatchId;
    int PeerId = 0;
    std::vector<int> ActivePeers;          // joined peers after the change, ascending
    std::vector<ConnectionId> Others;      // the other joined connections of the match, to notify
    std::optional<ConnectionId> Replaced;  // a connection that held the seat before (to disconnect)
};

class Relay {
public:
    // Creates a match with one seat per token hash (seat i + 1 gets hash i).
    void CreateMatch(const std::string& matchId, std::vector<std::string> tokenHashes, double now);
    // A relay process learns its matches from the database when players join: creates the match
    // when it is new, else fills in the hashes of seats whose players were told since (an empty
    // hash is a seat nobody can take yet), and adds the seats of a lobby's later joiners. Seats
    // already held are left as they are.
    void UpdateMatch(const std::string& matchId, const std::vector<std::string>& tokenHashes, double now);
    // A lobby's later joiner: a new seat at the end; its peer id, none when the match is gone.
    std::optional<int> AddSeat(const std::string& matchId, std::string tokenHash);
    // No value when the match or the token is wrong. A connection holds one seat at a time: the
    // seat it held in another match is left, and that change goes to `leftBefore`.
    std::optional<RelaySeatChange> Join(ConnectionId connection, const std::string& matchId, const std::string& token,
                                        double now, std::optional<RelaySeatChange>& leftBefore);
    std::optional<RelaySeatChange> Leave(ConnectionId connection, double now);
    // Where a frame from `connection` goes, into `to` (cleared first; the caller keeps one for every
    // frame): without targets every other joined peer, with targets the joined ones listed. Returns
    // the sender's peer id, no value when it holds no seat.
    std::optional<std::uint8_t> Route(ConnectionId connection, std::span<const std::uint8_t> targets,
                                      std::vector<ConnectionId>& to) const;
    // Forgets matches nobody joined within `unjoinedTimeout`, and matches whose peers all left
    // longer than RejoinGraceSeconds ago; returns the ids forgotten.
    std::vector<std::string> Expire(double now, double unjoinedTimeout);
    std::vector<std::string> MatchIds() const;

    static constexpr double RejoinGraceSeconds = 30;

    std::size_t Matches() const { return matches_.size(); }

private:
    struct Seat {
        std::string TokenHash;
        std::optional<ConnectionId> Connection;
    };
    struct Match {
        double CreatedAt = 0;
        bool EverJoined = false;
        double LastLeft = 0;
        std::vector<Seat> Seats;
    };
    struct SeatRef {
        std::string MatchId;
        std::size_t Index;
        // The match itself, so routing a frame looks up no id: a match is only forgotten once
        // nobody holds a seat in it, and map entries stay put while others come and go.
        Match* Of;
    };

    static RelaySeatChange ChangeOf(const std::string& matchId, const Match& match, std::size_t index);

    std::unordered_map<std::string, Match> matches_;
    std::unordered_map<ConnectionId, SeatRef> seats_;
};

}  // namespace server
