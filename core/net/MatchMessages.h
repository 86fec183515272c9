#pragma once
// The payloads of the in-match real-time messages (ops 1-10, 13, 14 and 15): what each carries, how it
// is written and how a received one is read back.
//
// Cells travel in the sender's own frame. Moves are four raw bytes (|x| and |y| modulo 256, then a
// sign byte each: 1 negative, anything else positive) and turns one raw byte (facing + 1); every
// other message is structured data with the cell's x under key 1 and y under key 2. A receiver
// mirrors the cells of a sender on the right side about Constants::XMirrorPos and swaps that
// sender's Left and Right facings, so each peer plays on the left of its own screen.
//
// Received payloads are outside input: a payload of the wrong form, with a missing value, an
// unknown kind or facing, a non-finite hit-point value or a cell beyond MaxCellMagnitude is
// refused with a log line and gives no message.

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "core/Constants.h"
#include "core/Coord.h"
#include "core/CoordRect.h"
#include "core/Direction.h"
#include "core/Things.h"
#include "core/UniqueBlockID.h"
#include "core/net/RTData.h"

enum class DeliveryIntent { Reliable, UnreliableSequenced };

// What the relay carries: structured data or raw bytes.
using RTPayload = std::variant<RTData, std::vector<std::uint8_t>>;

struct MoveMessage {
    Coord Cell;

    friend bool operator==(const MoveMessage&, const MoveMessage&) = default;
};
struct TurnMessage {
    Direction Facing = Direction::Up;

    friend bool operator==(const TurnMessage&, const TurnMessage&) = default;
};
struct BuyMessage {
    Things Kind = Things::Nothing;
    Coord ShopCell;

    friend bool operator==(const BuyMessage&, const BuyMessage&) = default;
};
struct PlaceMessage {
    Coord Cell;
    Things Kind = Things::Nothing;
    float HitPoints = 0;
    Direction Facing = Direction::Up;
    UniqueBlockID Id;

    friend bool operator==(const PlaceMessage&, const PlaceMessage&) = default;
};
struct PickUpMessage {
    Coord Cell;
    Things Kind = Things::Nothing;
    float Health = 0;
    UniqueBlockID Id;

    friend bool operator==(const PickUpMessage&, const PickUpMessage&) = default;
};
struct VexaSplodeMessage {
    int PlayerNum = 0;

    friend bool operator==(const VexaSplodeMessage&, const VexaSplodeMessage&) = default;
};
// What one side holds for decided at a decisive moment (docs/online.md, "Agreeing on the result").
struct MatchCheckMessage {
    enum class Stage { RoundOver = 0, RunEnd = 1, Final = 2 };
    static constexpr int MaxRound = 1 << 20;
    static constexpr int MaxPlayer = 31;

    Stage When = Stage::RoundOver;
    int Round = 0;
    int WinPlayer = 0;  // 0 while undecided
    // Bit n: player n is dead.
    std::uint32_t DeadPlayers = 0;

    friend bool operator==(const MatchCheckMessage&, const MatchCheckMessage&) = default;
};
struct AnotherRoundMessage {
    friend bool operator==(const AnotherRoundMessage&, const AnotherRoundMessage&) = default;
};

// The messages that carry nothing but a cell.
template <int Op>
struct CellMessage {
    Coord Cell;

    friend bool operator==(const CellMessage&, const CellMessage&) = default;
};
using BlockSplodeMessage = CellMessage<Constants::Opcode_BlockSplode>;
using SellMessage = CellMessage<Constants::Opcode_Sell>;
using ZaptorOnMessage = CellMessage<Constants::Opcode_ZaptorOn>;
using ZaptorOffMessage = CellMessage<Constants::Opcode_ZaptorOff>;
using StackSplodeMessage = CellMessage<Constants::Opcode_StackSplode>;

using MatchMessage = std::variant<MoveMessage, TurnMessage, BuyMessage, PlaceMessage, PickUpMessage,
                                  BlockSplodeMessage, VexaSplodeMessage, SellMessage, ZaptorOnMessage,
                                  ZaptorOffMessage, AnotherRoundMessage, StackSplodeMessage, MatchCheckMessage>;

struct OutgoingMessage {
    int OpCode = 0;
    RTPayload Payload;
    DeliveryIntent Intent = DeliveryIntent::Reliable;
};

struct MatchMessages {
    MatchMessages() = delete;

    // Cells received in structured data must lie within this distance of the origin on each axis.
    static constexpr int MaxCellMagnitude = 4096;
    // A move carries a byte of magnitude on each axis: cells beyond it cannot be sent, and a map
    // that reaches beyond it cannot be played online.
    static constexpr int MaxMoveCellMagnitude = 255;
    static bool MoveCanCarry(Coord cell);
    // Whether every cell of the area can be moved to, by this device and, mirrored, by its peer.
    static bool MovesCanCarry(const CoordRect& area);

    // Ops 1-10, 13, 14 and 15.
    static bool IsMatchOpCode(int opCode);
    static int OpCodeOf(const MatchMessage& message);

    // None (logged) for a move to a cell it cannot carry.
    static std::optional<OutgoingMessage> Encode(const MatchMessage& message);
    // senderOnRight: the sender's player plays on the right side (mirrored while Constants::Reverse).
    // Codes that are not in-match messages give nothing.
    static std::optional<MatchMessage> Decode(int opCode, const RTPayload& payload, bool senderOnRight);
};
