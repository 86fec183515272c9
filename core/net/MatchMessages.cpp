#include "core/net/MatchMessages.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/DirectionTools.h"
#include "engine/Log.h"

namespace {

constexpr std::uint8_t NegativeSign = 1;
constexpr std::uint8_t PositiveSign = 2;

// Keys of the structured payloads.
constexpr RTData::Key KeyX = 1, KeyY = 2, KeyKind = 3, KeyHealth = 4;

// Widening to long long first lets even the lowest int be negated without overflow. The mask wraps
// above 255, so 300 would become 44; Encode turns such moves away beforehand.
std::uint8_t LowByteOfMagnitude(int v) {
    const long long magnitude = std::llabs(static_cast<long long>(v));
    return static_cast<std::uint8_t>(magnitude & 0xFF);
}

// llabs works on the widened value, so the lowest int also gets a positive magnitude and falls
// outside the limit.
bool WithinMaps(int v) {
    return std::llabs(v) <= MatchMessages::MaxCellMagnitude;
}

RTData CellData(Coord cell) {
    return RTData().SetInt(KeyX, cell.x).SetInt(KeyY, cell.y);
}

struct Encoder {
    OutgoingMessage operator()(const MoveMessage& m) const {
        const Coord c = m.Cell;
        // The cell (-3, 7) becomes the bytes 3, 7, 1, 2.
        std::vector<std::uint8_t> bytes{LowByteOfMagnitude(c.x), LowByteOfMagnitude(c.y),
                                        c.x < 0 ? NegativeSign : PositiveSign,
                                        c.y < 0 ? NegativeSign : PositiveSign};
        return {Constants::Opcode_Move, std::move(bytes), DeliveryIntent::Reliable};
    }
    OutgoingMessage operator()(const TurnMessage& m) const {
        std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(static_cast<int>(m.Facing) + 1)};
        return {Constants::Opcode_Rotate, std::move(bytes), DeliveryIntent::UnreliableSequenced};
    }
    OutgoingMessage operator()(const BuyMessage& m) const {
        return Reliable(Constants::Opcode_Buy,
                        CellData(m.ShopCell).SetInt(KeyKind, static_cast<int>(m.Kind)));
    }
    // Key numbers have a meaning only within one op: here 5 is the facing and 6 and 7 the
    // identity, while a pick-up carries no facing and has the identity under 5 and 6.
    OutgoingMessage operator()(const PlaceMessage& m) const {
        RTData data = CellData(m.Cell)
                          .SetInt(KeyKind, static_cast<int>(m.Kind))
                          .SetFloat(KeyHealth, m.HitPoints)
                          .SetInt(5, static_cast<int>(m.Facing))
                          .SetInt(6, m.Id.PlayerNum)
                          .SetInt(7, m.Id.BoughtNum);
        return Reliable(Constants::Opcode_Place, std::move(data));
    }
    OutgoingMessage operator()(const PickUpMessage& m) const {
        RTData data = CellData(m.Cell)
                          .SetInt(KeyKind, static_cast<int>(m.Kind))
                          .SetFloat(KeyHealth, m.Health)
                          .SetInt(5, m.Id.PlayerNum)
                          .SetInt(6, m.Id.BoughtNum);
        return Reliable(Constants::Opcode_Pickup, std::move(data));
    }
    OutgoingMessage operator()(const VexaSplodeMessage& m) const {
        return Reliable(Constants::Opcode_VexaSplode, RTData().SetInt(1, m.PlayerNum));
    }
    // DeadPlayers travels as an int with the same bits. With only player 31 dead, 0x80000000 goes
    // out as -2147483648, and DecodeMatchCheck casts it back.
    OutgoingMessage operator()(const MatchCheckMessage& m) const {
        return Reliable(Constants::Opcode_MatchCheck, RTData()
                                                          .SetInt(1, static_cast<int>(m.When))
                                                          .SetInt(2, m.Round)
                                                          .SetInt(3, m.WinPlayer)
                                                          .SetInt(4, static_cast<int>(m.DeadPlayers)));
    }
    OutgoingMessage operator()(const AnotherRoundMessage&) const {
        return Reliable(Constants::Opcode_AnotherRound, RTData());
    }
    // Serves the five cell-only messages; the op code comes from the message's type, so another
    // such message needs no new overload here.
    template <int Op>
    OutgoingMessage operator()(const CellMessage<Op>& m) const {
        return Reliable(Op, CellData(m.Cell));
    }

    static OutgoingMessage Reliable(int op, RTData data) {
        return {op, std::move(data), DeliveryIntent::Reliable};
    }
};

// Reads one received payload; the first problem refuses the whole message.
class Reader {
public:
    Reader(int opCode, const RTPayload& payload, bool mirror)
        : op_(opCode), payload_(payload), mirror_(mirror) {}

    // The result points into the payload itself and is null after a failure, so callers have to
    // test it before indexing.
    const std::vector<std::uint8_t>* Bytes(std::size_t exactSize) {
        const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&payload_);
        if (!bytes) return Fail("expected raw bytes"), nullptr;
        if (bytes->size() != exactSize)
            return Fail("expected " + std::to_string(exactSize) + " bytes, got " +
                        std::to_string(bytes->size())),
                   nullptr;
        return bytes;
    }

    // A missing value or one of another type gives 0 and marks the reader as failed. The caller
    // may read on, because Result will not let the 0 out.
    int Int(RTData::Key key) {
        const RTData* data = Data();
        if (!data) return 0;
        const std::optional<int> value = data->GetInt(key);
        if (!value) Fail("no int under key " + std::to_string(key));
        return value.value_or(0);
    }

    float Finite(RTData::Key key) {
        const RTData* data = Data();
        if (!data) return 0;
        const std::optional<float> value = data->GetFloat(key);
        if (!value) return Fail("no float under key " + std::to_string(key)), 0.0f;
        // RTData::Decode accepts any float bit pattern, so NaN and the infinities are stopped
        // here.
        if (!std::isfinite(*value)) return Fail("hit points are not a finite number"), 0.0f;
        return *value;
    }

    // The limit applies to the coordinates as sent, before mirroring. A missing coordinate counts
    // as 0 and passes the limit, but its failure is already noted.
    Coord Cell() {
        Coord cell{Int(KeyX), Int(KeyY)};
        if (!WithinMaps(cell.x) || !WithinMaps(cell.y))
            return Fail("cell " + cell.ToString() + " is far outside any map"), Coord{};
        return InSenderFrame(cell);
    }

    // Separate from Cell because moves need the mirroring without the range check: their byte
    // magnitudes cannot exceed 255.
    Coord InSenderFrame(Coord cell) const { return cell.GetMirrorX(Constants::XMirrorPos, mirror_); }

    Things Kind(int value) {
        // An unknown value is still cast and returned; the failure flag keeps it from ending up in
        // a message.
        if (!IsValidThing(value)) Fail("unknown block kind " + std::to_string(value));
        return static_cast<Things>(value);
    }

    // The check comes before the cast, so ReverseX is handed only valid directions.
    Direction Facing(int value) {
        if (!IsValidDirection(value)) return Fail("unknown facing " + std::to_string(value)), Direction::Up;
        return DirectionTools::ReverseX(static_cast<Direction>(value), mirror_);
    }

    // For range checks a decoder makes itself. It adds no second log line when a read has failed
    // before.
    std::optional<MatchMessage> Refuse(const std::string& why) {
        Fail(why);
        return std::nullopt;
    }

    template <typename Message>
    std::optional<MatchMessage> Result(Message message) const {
        if (failed_) return std::nullopt;
        return MatchMessage(std::move(message));
    }

private:
    const RTData* Data() {
        const RTData* data = std::get_if<RTData>(&payload_);
        if (!data) Fail("expected structured data");
        return data;
    }

    void Fail(const std::string& why) {
        if (failed_) return;
        failed_ = true;
        engine::Log::Warning("Refused real-time message op " + std::to_string(op_) + ": " + why);
    }

    int op_;
    // Held by reference: the payload must outlive the reader and any pointer obtained from Bytes.
    const RTPayload& payload_;
    bool mirror_;
    bool failed_ = false;
};

std::optional<MatchMessage> DecodeMove(Reader& in) {
    const auto* bytes = in.Bytes(4);
    if (!bytes) return std::nullopt;
    const auto& b = *bytes;
    const int x = b[2] == NegativeSign ? -int(b[0]) : int(b[0]);
    const int y = b[3] == NegativeSign ? -int(b[1]) : int(b[1]);
    // Result is not needed, since the size check in Bytes is the only step that can fail. The
    // bytes 3, 7, 1, 2 give (-3, 7) before mirroring.
    return MoveMessage{in.InSenderFrame({x, y})};
}

std::optional<MatchMessage> DecodeTurn(Reader& in) {
    const auto* bytes = in.Bytes(1);
    if (!bytes) return std::nullopt;
    // Undoes the + 1 of the encoder before the check, so a byte of 0 is tested as -1.
    const Direction facing = in.Facing(int((*bytes)[0]) - 1);
    return in.Result(TurnMessage{facing});
}

std::optional<MatchMessage> DecodePlace(Reader& in) {
    PlaceMessage m;
    m.Cell = in.Cell();
    m.Kind = in.Kind(in.Int(KeyKind));
    m.HitPoints = in.Finite(KeyHealth);
    m.Facing = in.Facing(in.Int(5));
    m.Id = UniqueBlockID(in.Int(6), in.Int(7));
    return in.Result(m);
}

std::optional<MatchMessage> DecodePickUp(Reader& in) {
    PickUpMessage m;
    m.Cell = in.Cell();
    m.Kind = in.Kind(in.Int(KeyKind));
    m.Health = in.Finite(KeyHealth);
    m.Id = UniqueBlockID(in.Int(5), in.Int(6));
    return in.Result(m);
}

std::optional<MatchMessage> DecodeMatchCheck(Reader& in) {
    MatchCheckMessage m;
    const int stage = in.Int(1);
    m.Round = in.Int(2);
    m.WinPlayer = in.Int(3);
    m.DeadPlayers = static_cast<std::uint32_t>(in.Int(4));
    // The stage stays an int until it is known to be in range. Both ends of each range are
    // allowed: rounds 0 to 1048576 and winners 0 to 31.
    if (stage < 0 || stage > static_cast<int>(MatchCheckMessage::Stage::Final)) return in.Refuse("unknown stage");
    if (m.Round < 0 || m.Round > MatchCheckMessage::MaxRound) return in.Refuse("round out of range");
    if (m.WinPlayer < 0 || m.WinPlayer > MatchCheckMessage::MaxPlayer) return in.Refuse("no such player");
    m.When = static_cast<MatchCheckMessage::Stage>(stage);
    return in.Result(m);
}

template <typename Message>
std::optional<MatchMessage> DecodeCell(Reader& in) {
    const Coord cell = in.Cell();
    return in.Result(Message{cell});
}

}  // namespace

// The range test relies on the op numbers from Move to AnotherRound being consecutive. A new op
// has to be added here as well as in Decode.
bool MatchMessages::IsMatchOpCode(int opCode) {
    return (opCode >= Constants::Opcode_Move && opCode <= Constants::Opcode_AnotherRound) ||
           opCode == Constants::Opcode_Rotate || opCode == Constants::Opcode_StackSplode ||
           opCode == Constants::Opcode_MatchCheck;
}

// Builds the whole payload just to read its op code. It bypasses the check in Encode, so it also
// answers for a move that could not be sent.
int MatchMessages::OpCodeOf(const MatchMessage& message) {
    return std::visit(Encoder{}, message).OpCode;
}

bool MatchMessages::MoveCanCarry(Coord cell) {
    return std::abs(cell.x) <= MaxMoveCellMagnitude && std::abs(cell.y) <= MaxMoveCellMagnitude;
}

// Two opposite corners are enough because they hold the extremes of both axes. An area reaching x
// = 300 fails at its maximum corner, as 300 is above 255.
bool MatchMessages::MovesCanCarry(const CoordRect& area) {
    for (Coord corner : {area.MinCorner(), area.MaxCorner()})
        if (!MoveCanCarry(corner) || !MoveCanCarry(corner.GetMirrorX(Constants::XMirrorPos, true))) return false;
    return true;
}

std::optional<OutgoingMessage> MatchMessages::Encode(const MatchMessage& message) {
    // Must come before encoding: the bytes would wrap and the peer would see a move to a different
    // cell.
    if (const auto* move = std::get_if<MoveMessage>(&message); move && !MoveCanCarry(move->Cell)) {
        engine::Log::Warning("A move to " + move->Cell.ToString() + " was not sent: moves carry cells within " +
                             std::to_string(MaxMoveCellMagnitude) + " of the origin");
        return std::nullopt;
    }
    // A message type added to the variant without an Encoder overload does not compile; a missing
    // case in Decode gives no such error.
    return std::visit(Encoder{}, message);
}

std::optional<MatchMessage> MatchMessages::Decode(int opCode, const RTPayload& payload, bool senderOnRight) {
    Reader in(opCode, payload, Constants::Reverse && senderOnRight);
    switch (opCode) {
        case Constants::Opcode_Move:
            return DecodeMove(in);
        case Constants::Opcode_Rotate:
            return DecodeTurn(in);
        case Constants::Opcode_Buy: {
            BuyMessage m;
            m.ShopCell = in.Cell();
            m.Kind = in.Kind(in.Int(KeyKind));
            return in.Result(m);
        }
        case Constants::Opcode_Place:
            return DecodePlace(in);
        case Constants::Opcode_Pickup:
            return DecodePickUp(in);
        case Constants::Opcode_VexaSplode: {
            const int playerNum = in.Int(1);
            return in.Result(VexaSplodeMessage{playerNum});
        }
        case Constants::Opcode_AnotherRound:
            return AnotherRoundMessage{};
        case Constants::Opcode_BlockSplode:
            return DecodeCell<BlockSplodeMessage>(in);
        case Constants::Opcode_Sell:
            return DecodeCell<SellMessage>(in);
        case Constants::Opcode_ZaptorOn:
            return DecodeCell<ZaptorOnMessage>(in);
        case Constants::Opcode_ZaptorOff:
            return DecodeCell<ZaptorOffMessage>(in);
        case Constants::Opcode_StackSplode:
            return DecodeCell<StackSplodeMessage>(in);
        case Constants::Opcode_MatchCheck:
            return DecodeMatchCheck(in);
        default:
            return std::nullopt;
    }
}
