/*
 * Turns packets from peers into calls on the arena or the lobby, once they pass the checks.
 * Dispatch quietly drops our own packets and unknown op codes, refuses senders outside the match
 * and then splits the rest by op code. Match messages are decoded and applied by Apply to the
 * sender's remote player; lobby messages go to the installed receiver. Refusals all end in Refuse,
 * whose log lines share one throttle with FlushRefusals and Reset.
 */
#include "online/PacketDispatcher.h"

#include <algorithm>
#include <string>

#include "arena/Block.h"
#include "arena/HPSetter.h"
#include "arena/Shop.h"
#include "arena/build/Build.h"
#include "core/Constants.h"
#include "core/References.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "match/GameMaster.h"
#include "match/Move.h"
#include "match/Player.h"
#include "online/LobbyMessages.h"
#include "online/MyGSManager.h"
#include "online/PeerMoveCheck.h"
#include "protocol/Throttle.h"

namespace {

// A flood of refused messages must not flood the log as well.
constexpr double RefusalLinesAtOnce = 20, RefusalLinesPerSecond = 2;

// One throttle, made on first use. Refuse, FlushRefusals and Reset must all reach it through here,
// or they would count separately.
protocol::ThrottledLog& Refusals() {
    static protocol::ThrottledLog refusals(RefusalLinesAtOnce, RefusalLinesPerSecond);
    return refusals;
}

// The throttle returns a line only when one may be logged. Unscaled time keeps its rate the same
// when the game is slowed or paused.
void Refuse(const RTPacket& packet, const std::string& why) {
    if (auto line = Refusals().Line(engine::Time::unscaledTime(), "Refused real-time message op " +
                                                                    std::to_string(packet.OpCode) + " from peer " +
                                                                    std::to_string(packet.Sender) + ": " + why))
        engine::Log::Warning(*line);
}

// What a player can hold in its hands to place: only what a shop sells.
bool Sold(Things kind) {
    for (ShopWares ware : {ShopWares::Wall, ShopWares::Pgen, ShopWares::Zaptor, ShopWares::Barrier, ShopWares::SuperBarrier})
        if (Shop::ShopWareToThing(ware) == kind) return true;
    return false;
}

// A block never holds more than its kind's hit points.
float Bounded(Things kind, float hitPoints) { return std::clamp(hitPoints, 1.0f, HPSetter::GetHP(kind)); }

bool IsParticipant(const MatchFoundMessage& info, int peer) {
    return std::any_of(info.Participants.begin(), info.Participants.end(),
                       [peer](const Participant& p) { return p.PeerId == peer; });
}

// Applies one checked in-match message from the sender's remote player.
struct Apply {
    // Both are references, so an Apply must not outlive the dispatch of its packet.
    Player& sender;
    const RTPacket& packet;

    int Num() const { return packet.Sender; }
    // Uses Refs::Ref untested: DispatchMatchMessage has already found the sender through it.
    ThingGrid& Solids() const { return Refs::Ref->_SolidsGrid; }
    Build* Cursor() const { return sender._Build.get(); }

    void operator()(const MoveMessage& m) const {
        if (!sender._Move) return;
        // The check gives a reason when it refuses the step; the remote player moves only when
        // there is none.
        if (auto why = PeerMoveCheck::Refusal(sender, m.Cell, engine::Time::unscaledTime())) return Refuse(packet, *why);
        sender._Move->RemoteMove(m.Cell);
    }
    void operator()(const TurnMessage& m) const {
        if (sender._Move) sender._Move->RemoteTurn(m.Facing);
    }
    void operator()(const BuyMessage& m) const {
        if (!InReach(m.ShopCell)) return;
        if (Build* b = Cursor()) b->BuyIn(m.Kind, m.ShopCell);
    }
    void operator()(const PlaceMessage& m) const {
        // Both checks log their own refusal, so returning is enough. The first one to fail ends
        // the message, which therefore leaves one reason at most.
        if (!OwnsIdentity(m.Id) || !InReach(m.Cell)) return;
        if (!Sold(m.Kind)) return Refuse(packet, "no shop sells that kind");
        // The claimed hit points are held between 1 and the kind's maximum: if that is 100, a
        // claim of 500 becomes 100 and one of -5 becomes 1.
        if (Build* b = Cursor()) b->PlaceIn(m.Cell, m.Kind, Bounded(m.Kind, m.HitPoints), m.Facing, m.Id);
    }
    void operator()(const PickUpMessage& m) const {
        if (!OwnsIdentity(m.Id) || !InReach(m.Cell)) return;
        if (Build* b = Cursor()) b->PickUpIn(m.Cell, m.Kind, Bounded(m.Kind, m.Health), m.Id);
    }
    void operator()(const SellMessage& m) const {
        if (!InReach(m.Cell)) return;
        if (Build* b = Cursor()) b->SellIn(m.Cell);
    }
    // The player number passed on is the packet's sender, not a value from the message, so each
    // effect is credited to the peer that sent it.
    void operator()(const BlockSplodeMessage& m) const { Solids().RemoteSplodeHere(m.Cell, Num()); }
    void operator()(const ZaptorOnMessage& m) const { Solids().RemoteZaptorOnHere(m.Cell, Num()); }
    void operator()(const ZaptorOffMessage& m) const { Solids().RemoteZaptorOffHere(m.Cell, Num()); }
    void operator()(const StackSplodeMessage& m) const {
        // Counts the blocks lying on the cell, without players and pipes. A single block is no
        // stack: a count of 1 is refused and 2 explodes.
        int stacked = 0;
        for (Block* block : Solids().GetAll())
            if (block && block->Position == m.Cell && !block->IsPlayer() && !block->IsPipe()) ++stacked;
        if (stacked < 2) return Refuse(packet, "no stack lies at " + m.Cell.ToString());
        Solids().StackSplode(m.Cell);
    }
    void operator()(const VexaSplodeMessage& m) const {
        // A peer may report only its own death, so the number in the message has to match the
        // sender.
        if (m.PlayerNum != Num()) return Refuse(packet, "it names player " + std::to_string(m.PlayerNum));
        sender.Died();
    }
    void operator()(const MatchCheckMessage& m) const {
        if (MyGSManager::Instance) MyGSManager::Instance->Agreement.Received(m);
    }
    void operator()(const AnotherRoundMessage&) const {
        if (GameMaster* gm = GameMaster::Current(); gm && gm->_Match) gm->_Match->RemoteRestartCommandGiven(Num());
    }

    // A player acts on the cell in front of it; one more cell allows for a step still under way.
    bool InReach(Coord cell) const {
        const Block* body = sender._Block.get();
        // Distance is the sum of the steps along the axes, so one cell ahead and one to the side
        // count as 2. A sender without a body reaches nothing.
        if (body && (cell - body->Position).ManhattanDist() <= PacketDispatcher::MaxReach) return true;
        Refuse(packet, cell.ToString() + " is out of the sender's reach");
        return false;
    }

    bool OwnsIdentity(const UniqueBlockID& id) const {
        // A block's identity must carry the sender's number or the universal one, which belongs to
        // no single player.
        if (id.PlayerNum == Num() || id.PlayerNum == Constants::UniversalPlayerNum) return true;
        Refuse(packet, "the block's identity names player " + std::to_string(id.PlayerNum));
        return false;
    }
};

void DispatchMatchMessage(const RTPacket& packet) {
    Player* sender = Refs::Ref ? Refs::Ref->GetPlayer<Player>(packet.Sender) : nullptr;
    // Only a player that is remote on this device may be driven by packets; the local player's own
    // block is never moved from here.
    if (!sender || !sender->IsRemote()) return Refuse(packet, "the sender has no remote player here");
    // The decoder is told which side the sender plays on, so this has to be known before decoding.
    const bool onRight = sender->GetLeftOrRight() == LeftRight::Right;
    const std::optional<MatchMessage> message = MatchMessages::Decode(packet.OpCode, packet.Payload, onRight);
    if (!message) return;  // the decoder logged why
    // std::visit needs an overload for each message type, so a type added to MatchMessage will not
    // compile until Apply handles it.
    std::visit(Apply{*sender, packet}, *message);
}

// The lobby's payloads are structured data; a raw payload gives an empty record, so every value
// reads as missing.
RTData LobbyData(const RTPacket& packet) {
    const RTData* data = std::get_if<RTData>(&packet.Payload);
    return data ? *data : RTData();
}

void DispatchLobbyMessage(const RTPacket& packet, const MatchFoundMessage& info) {
    const int op = packet.OpCode;
    const bool hostOnly = op == Constants::Opcode_SendingMatchData || op == Constants::Opcode_LaunchMatch ||
                          op == Constants::Opcode_Kick;
    // Checked before the receiver is looked up, so a wrong sender is refused even while no lobby
    // is installed.
    if (hostOnly && packet.Sender != PacketDispatcher::HostPeerOf(info))
        return Refuse(packet, "only the host sends it");
    LobbyMessageReceiver* lobby = LobbyMessageReceiver::Installed.get();
    if (!lobby) return engine::Log::Info("No lobby for real-time message op " + std::to_string(op));
    const RTData data = LobbyData(packet);
    switch (op) {
        case Constants::Opcode_Typing:
            return lobby->OtherIsTyping(packet.Sender, data.GetInt(1) == 1);
        case Constants::Opcode_Chat:
            // A chat line ends the sender's typing, so the typing state is cleared before the text
            // is handed over.
            lobby->OtherIsTyping(packet.Sender, false);
            return lobby->OtherHasChatted(packet.Sender, data.GetString(1));
        case Constants::Opcode_PlayerArrived:
            // A missing value drops the message without a call, since there is no record to join
            // with.
            if (auto json = data.GetString(1)) lobby->OtherHasJustJoinedLobby(packet.Sender, *json);
            return;
        case Constants::Opcode_SendingMatchData:
            if (auto id = data.GetString(1)) lobby->HostUploadedLobbyDataIWillGetIt(*id);
            return;
        case Constants::Opcode_ImReady:
            return lobby->OtherIsReady(packet.Sender, data.GetInt(1) == 1);
        case Constants::Opcode_LaunchMatch: {
            const auto random = data.GetInt(1);
            const auto map = data.GetInt(2);
            // The optionals tell 0 from missing: random 0 with map 0 is a valid launch, while an
            // absent slot is refused.
            if (!random || !map) return Refuse(packet, "a value is missing");
            return lobby->OtherHasLaunchedMatch(*random == 1, *map);
        }
        case Constants::Opcode_Kick:
            return lobby->OtherHasKickedMe();
        case Constants::Opcode_IGotMatchData:
            if (auto hash = data.GetInt(1)) lobby->OtherHasGotTheData(packet.Sender, *hash);
            return;
        default:
            return;
    }
}

bool IsLobbyOpCode(int op) {
    // Relies on the lobby's op codes forming one unbroken run between these two; Dispatch ignores
    // a lobby code outside it.
    return op >= Constants::Opcode_Typing && op <= Constants::Opcode_IGotMatchData;
}

}  // namespace

// The first participant whose data holds the host key is the host; the key's value is not looked
// at. Gives 0 when there is none.
int PacketDispatcher::HostPeerOf(const MatchFoundMessage& matchInfo) {
    for (const Participant& p : matchInfo.Participants)
        if (p.ParticipantData.is_object() && p.ParticipantData.contains(Constants::GSHostKey)) return p.PeerId;
    return 0;
}

void PacketDispatcher::Dispatch(const RTPacket& packet, const MatchFoundMessage* matchInfo, int myPeerId) {
    if (packet.Sender == myPeerId) return;  // our own message coming back
    const bool inMatch = MatchMessages::IsMatchOpCode(packet.OpCode);
    if (!inMatch && !IsLobbyOpCode(packet.OpCode)) return;
    // Must come before the participant test, which dereferences the record.
    if (!matchInfo) return Refuse(packet, "no online match is under way");
    if (!IsParticipant(*matchInfo, packet.Sender)) return Refuse(packet, "the sender is not in this match");
    if (inMatch)
        DispatchMatchMessage(packet);
    else
        DispatchLobbyMessage(packet, *matchInfo);
}

void PacketDispatcher::FlushRefusals() {
    if (auto line = Refusals().Flush(engine::Time::unscaledTime(), "Refused real-time messages"))
        engine::Log::Warning(*line);
}

// StartNewRTSession calls this, so refusals from an earlier session do not use up the new one's
// log allowance.
void PacketDispatcher::Reset() { Refusals() = protocol::ThrottledLog(RefusalLinesAtOnce, RefusalLinesPerSecond); }
