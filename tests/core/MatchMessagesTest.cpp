/*
 * Checks how match messages become op codes with payloads and how they are read back. Encoding
 * picks the code, the delivery intent and either raw bytes (moves and turns) or keyed data;
 * decoding validates the payload and, for a sender on the right, mirrors it about column 8. The
 * tables cover the round trip, the exact bytes, the mirroring and the refusals. The last test
 * exercises the keyed data container alone, whose own wire form has to reject damaged input before
 * a message is built from it.
 */
#include "core/net/MatchMessages.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/Log.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Encodes a message and decodes it as the receiver would. The encoded result is dereferenced
// unchecked, so pass only messages that can be encoded.
std::optional<MatchMessage> RoundTrip(const MatchMessage& message, bool senderOnRight) {
    const OutgoingMessage out = *MatchMessages::Encode(message);
    // Structured data goes through its wire form, as the relay carries it.
    if (const RTData* data = std::get_if<RTData>(&out.Payload)) {
        // Going through the bytes also catches a value whose type or key does not survive the
        // wire; handing over the object directly would hide that.
        std::optional<RTData> received = RTData::Decode(data->Encode());
        if (!received) return std::nullopt;
        return MatchMessages::Decode(out.OpCode, *received, senderOnRight);
    }
    return MatchMessages::Decode(out.OpCode, out.Payload, senderOnRight);
}

// One sample per message kind beside its expected op code. Codes 11 and 12 have no message, and
// the test below checks that they are not match codes. A new message kind needs a row here to be
// covered.
const std::vector<std::pair<int, MatchMessage>>& EveryOp() {
    static const std::vector<std::pair<int, MatchMessage>> all{
        {1, MoveMessage{{-2, 255}}},
        {2, BuyMessage{Things::Zaptor, {0, 5}}},
        {3, PlaceMessage{{3, 5}, Things::Pgen, 4, Direction::Left, {2, 7}}},
        {4, PickUpMessage{{3, 5}, Things::WeakWall, 2.5f, {1001, 100007}}},
        {5, BlockSplodeMessage{{4, 1}}},
        {6, VexaSplodeMessage{2}},
        {7, SellMessage{{16, 5}}},
        {8, ZaptorOnMessage{{6, 6}}},
        {9, ZaptorOffMessage{{6, 6}}},
        {10, AnotherRoundMessage{}},
        {13, TurnMessage{Direction::Right}},
        {14, StackSplodeMessage{{7, 2}}},
        {15, MatchCheckMessage{MatchCheckMessage::Stage::Final, 3, 2, 0b110}},
    };
    return all;
}

}  // namespace

TEST(MatchMessages, EveryOpRoundTripsWithItsCodeAndIntent) {
    for (const auto& [op, message] : EveryOp()) {
        SCOPED_TRACE(op);
        const OutgoingMessage out = *MatchMessages::Encode(message);
        EXPECT_EQ(out.OpCode, op);
        EXPECT_TRUE(MatchMessages::IsMatchOpCode(op));
        // A turn may be lost because a newer one replaces it; the other messages must arrive.
        EXPECT_EQ(out.Intent, op == 13 ? DeliveryIntent::UnreliableSequenced : DeliveryIntent::Reliable);
        const auto back = RoundTrip(message, false);
        ASSERT_TRUE(back.has_value());
        EXPECT_TRUE(*back == message);
    }
    for (int op : {0, 11, 12, 16, 100, 107}) EXPECT_FALSE(MatchMessages::IsMatchOpCode(op));
}

TEST(MatchMessages, MoveAndTurnByteLayout) {
    // Two magnitudes come first, then two signs, with 2 for zero or more and 1 for negative: (-2,
    // -7) becomes 2, 7, 1, 1.
    EXPECT_EQ(std::get<Bytes>(MatchMessages::Encode(MoveMessage{{0, 5}})->Payload), (Bytes{0, 5, 2, 2}));
    EXPECT_EQ(std::get<Bytes>(MatchMessages::Encode(MoveMessage{{-2, -7}})->Payload), (Bytes{2, 7, 1, 1}));
    // 255 is the largest magnitude that one byte holds.
    EXPECT_EQ(std::get<Bytes>(MatchMessages::Encode(MoveMessage{{-255, 255}})->Payload), (Bytes{255, 255, 1, 2}));
    // Facings are sent as 1 to 4, which leaves 0 and 5 to be refused further down.
    EXPECT_EQ(std::get<Bytes>(MatchMessages::Encode(TurnMessage{Direction::Up})->Payload), (Bytes{1}));
    EXPECT_EQ(std::get<Bytes>(MatchMessages::Encode(TurnMessage{Direction::Right})->Payload), (Bytes{4}));
    // A cell a move cannot carry is refused, never wrapped ((300, 5) would arrive as (44, 5)).
    engine::LogCapture log;
    EXPECT_FALSE(MatchMessages::Encode(MoveMessage{{300, 5}}));
    EXPECT_FALSE(MatchMessages::Encode(MoveMessage{{5, -256}}));
    // A map is playable online when every cell of it can be moved to from both sides.
    EXPECT_TRUE(MatchMessages::MovesCanCarry(CoordRect({-5, -5}, {27, 20})));
    // The limit holds for the cell and its mirror image: column -239 mirrors to 16 + 239 = 255,
    // and 511 rows from -255 end at 255.
    EXPECT_TRUE(MatchMessages::MovesCanCarry(CoordRect({-239, -255}, {1, 511})));
    EXPECT_FALSE(MatchMessages::MovesCanCarry(CoordRect({-240, 0}, {1, 1}))) << "mirrored, it is at 256";
    EXPECT_FALSE(MatchMessages::MovesCanCarry(CoordRect({0, 0}, {300, 5})));
    // Any sign byte other than 1 reads as positive.
    const auto move = MatchMessages::Decode(1, Bytes{3, 4, 7, 0}, false);
    ASSERT_TRUE(move);
    EXPECT_EQ(std::get<MoveMessage>(*move).Cell, Coord(3, 4));
}

TEST(MatchMessages, RightSideSendersAreMirrored) {
    struct Case {
        MatchMessage sent, received;
    };
    // Column x becomes 16 - x, so 3 turns into 13 and -2 into 18, while column 8 stays. Left and
    // Right swap with it; rows, kinds, hit points and ids must come through unchanged.
    const Case cases[] = {
        {MoveMessage{{3, 5}}, MoveMessage{{13, 5}}},
        {MoveMessage{{-2, 1}}, MoveMessage{{18, 1}}},
        {ZaptorOnMessage{{8, 4}}, ZaptorOnMessage{{8, 4}}},
        {TurnMessage{Direction::Left}, TurnMessage{Direction::Right}},
        {TurnMessage{Direction::Up}, TurnMessage{Direction::Up}},
        {PlaceMessage{{3, 5}, Things::Zaptor, 5, Direction::Right, {2, 3}},
         PlaceMessage{{13, 5}, Things::Zaptor, 5, Direction::Left, {2, 3}}},
        {PickUpMessage{{1, 0}, Things::Wall, 10, {2, 4}}, PickUpMessage{{15, 0}, Things::Wall, 10, {2, 4}}},
        {BuyMessage{Things::Pgen, {0, 5}}, BuyMessage{Things::Pgen, {16, 5}}},
        {VexaSplodeMessage{2}, VexaSplodeMessage{2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MatchMessages::OpCodeOf(c.sent));
        const auto back = RoundTrip(c.sent, true);
        ASSERT_TRUE(back);
        EXPECT_TRUE(*back == c.received);
    }
}

TEST(MatchMessages, MalformedPayloadsAreRefusedAndLogged) {
    // A valid cell, x under key 1 and y under key 2. Cases below copy it and add fields, so that
    // the cell is not the reason for their refusal.
    const RTData cell = RTData().SetInt(1, 3).SetInt(2, 5);
    struct Case {
        const char* what;
        int op;
        RTPayload payload;
    };
    // Each row is meant to fail for the reason it names, so keep its other fields valid. A placed
    // block's facing of 4 is refused although a turn's byte of 4 is accepted: the two messages
    // number facings differently. A number of the wrong type is refused too, not converted, as
    // with hit points sent as an int.
    const Case cases[] = {
        {"short move", 1, Bytes{1, 2, 2}},
        {"long move", 1, Bytes{1, 2, 2, 2, 9}},
        {"move as data", 1, cell},
        {"empty turn", 13, Bytes{}},
        {"turn beyond facings", 13, Bytes{5}},
        {"turn zero", 13, Bytes{0}},
        {"cell as bytes", 5, Bytes{3, 5}},
        {"missing y", 8, RTData().SetInt(1, 3)},
        {"y as float", 9, RTData().SetInt(1, 3).SetFloat(2, 5)},
        {"far cell", 14, RTData().SetInt(1, 3).SetInt(2, 5000)},
        {"extreme cell", 7, RTData().SetInt(1, std::numeric_limits<int>::min()).SetInt(2, 0)},
        {"buy without kind", 2, cell},
        {"buy unknown kind", 2, RTData(cell).SetInt(3, 18)},
        {"place without id", 3, RTData(cell).SetInt(3, 0).SetFloat(4, 5).SetInt(5, 1).SetInt(6, 1)},
        {"place bad facing", 3,
         RTData(cell).SetInt(3, 0).SetFloat(4, 5).SetInt(5, 4).SetInt(6, 1).SetInt(7, 1)},
        {"place NaN", 3,
         RTData(cell)
             .SetInt(3, 0)
             .SetFloat(4, std::numeric_limits<float>::quiet_NaN())
             .SetInt(5, 1)
             .SetInt(6, 1)
             .SetInt(7, 1)},
        {"pick-up negative kind", 4, RTData(cell).SetInt(3, -1).SetFloat(4, 5).SetInt(5, 1).SetInt(6, 1)},
        {"pick-up hit points as int", 4, RTData(cell).SetInt(3, 0).SetInt(4, 5).SetInt(5, 1).SetInt(6, 1)},
        {"death without player", 6, RTData()},
        {"check of an unknown stage", 15, RTData().SetInt(1, 3).SetInt(2, 0).SetInt(3, 1).SetInt(4, 2)},
        {"check of a negative round", 15, RTData().SetInt(1, 0).SetInt(2, -1).SetInt(3, 1).SetInt(4, 2)},
        {"check naming no player", 15, RTData().SetInt(1, 0).SetInt(2, 0).SetInt(3, 99).SetInt(4, 2)},
        {"check without the dead", 15, RTData().SetInt(1, 0).SetInt(2, 0).SetInt(3, 1)},
    };
    for (const Case& c : cases) {
        // A fresh capture per case keeps a line logged by an earlier row with the same op from
        // satisfying this one.
        engine::LogCapture log;
        EXPECT_FALSE(MatchMessages::Decode(c.op, c.payload, false)) << c.what;
        EXPECT_TRUE(log.Contains("Refused real-time message op " + std::to_string(c.op))) << c.what;
    }
    // Another round needs nothing and ignores what comes with it; unknown codes give nothing.
    EXPECT_TRUE(MatchMessages::Decode(10, Bytes{1, 2}, false));
    EXPECT_FALSE(MatchMessages::Decode(11, cell, false));
}

TEST(RTData, WireFormRoundTripsAndRefusesEveryTruncation) {
    // Key 1 is set twice; the second value replaces the first, which leaves three entries and 12
    // under that key.
    const RTData data = RTData().SetInt(1, -7).SetFloat(4, 2.5f).SetString(9, "hello").SetInt(1, 12);
    EXPECT_EQ(data.Count(), 3u);
    EXPECT_EQ(data.GetInt(1), 12);
    // Reading under the wrong type gives nothing instead of a converted number.
    EXPECT_FALSE(data.GetInt(4));  // a float, not an int
    EXPECT_FALSE(data.GetString(2));
    const Bytes wire = data.Encode();
    EXPECT_EQ(RTData::Decode(wire), data);

    engine::LogCapture log;
    // Cuts the data at each length short of the whole, including zero, so a reader that runs past
    // the end or accepts a partial entry shows up.
    for (std::size_t cut = 0; cut < wire.size(); ++cut)
        EXPECT_FALSE(RTData::Decode(std::span(wire.data(), cut))) << "cut at " << cut;
    Bytes longer = wire;
    // Leftover bytes are refused as well: the entries must use up the payload exactly.
    longer.push_back(0);
    EXPECT_FALSE(RTData::Decode(longer));
    EXPECT_FALSE(RTData::Decode(Bytes{1, 0, 1, 9, 0, 0, 0, 0}));                    // unknown value type
    EXPECT_FALSE(RTData::Decode(Bytes{2, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0}));  // key given twice
    EXPECT_FALSE(RTData::Decode(Bytes{1, 0, 1, 3, 0xFF, 0xFF, 'a'}));  // string longer than the payload
    EXPECT_TRUE(log.Contains("Refused real-time data"));
}
