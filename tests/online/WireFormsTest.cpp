// What the ENet client reads and writes: relay frames, control replies, the server's JSON and the
// server address.

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "online/BackendAddress.h"
#include "online/BackendJson.h"
#include "online/ControlRequests.h"
#include "online/RelayFrames.h"
#include "protocol/Messages.h"

namespace {

// A frame to the server holds the op code in two bytes, low byte first, then the payload kind, the
// number of targets and the targets. A frame from the server has the sender's peer number in place
// of the target list.
TEST(RelayFramesTest, FramesCarryOpTargetsAndPayloadAndComeBackStampedWithTheSender) {
    const auto frame = RelayFrames::ToServer(300, RTData().SetInt(1, 7), {2});
    ASSERT_TRUE(frame);
    // 300 is 1 * 256 + 44, so the frame starts 44, 1. Then come 0 for an RTData payload, 1 for one
    // target, and 2, the target itself.
    EXPECT_EQ((std::vector<std::uint8_t>(frame->begin(), frame->begin() + 5)), (std::vector<std::uint8_t>{44, 1, 0, 1, 2}));

    std::vector<std::uint8_t> back = {44, 1, 0, 9};
    const auto body = RTData().SetInt(1, 7).Encode();
    back.insert(back.end(), body.begin(), body.end());
    const auto packet = RelayFrames::FromServer(back);
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->OpCode, 300);
    EXPECT_EQ(packet->Sender, 9);
    EXPECT_EQ(std::get<RTData>(packet->Payload).GetInt(1), 7);

    // Kind 1 is a raw payload: op code 1, sender 2, and the remaining four bytes come back
    // untouched.
    const auto raw = RelayFrames::FromServer(std::vector<std::uint8_t>{1, 0, 1, 2, 5, 6, 1, 2});
    ASSERT_TRUE(raw);
    EXPECT_EQ(std::get<std::vector<std::uint8_t>>(raw->Payload), (std::vector<std::uint8_t>{5, 6, 1, 2}));
}

// Refusal is an empty result in both directions. The cases in order: a header one byte short, the
// unknown kind 7, an RTData body that does not decode, a frame one byte over the limit, a raw
// payload that leaves no room for the header, and a target that does not fit in one byte.
TEST(RelayFramesTest, BrokenOrOversizedFramesAreRefused) {
    engine::LogCapture log;
    EXPECT_FALSE(RelayFrames::FromServer(std::vector<std::uint8_t>{1, 0, 0}));
    EXPECT_FALSE(RelayFrames::FromServer(std::vector<std::uint8_t>{1, 0, 7, 2}));
    EXPECT_FALSE(RelayFrames::FromServer(std::vector<std::uint8_t>{1, 0, 0, 2, 9}));
    EXPECT_FALSE(RelayFrames::FromServer(std::vector<std::uint8_t>(RelayFrames::MaxFrameBytes + 1, 1)));
    EXPECT_FALSE(RelayFrames::ToServer(1, std::vector<std::uint8_t>(RelayFrames::MaxFrameBytes, 0), {}));
    EXPECT_FALSE(RelayFrames::ToServer(1, RTData(), {300}));
}

// Each request gets the next id, starting at 1, and its handler is kept until a reply with that id
// arrives or the time runs out. The last argument of Make is the time of sending, which Expire
// measures from.
TEST(ControlRequestsTest, RepliesReachTheirHandlerOnceAndSilenceEndsInAnError) {
    engine::LogCapture log;
    ControlRequests requests;
    std::vector<std::string> heard;
    // Errors and results go into one list, so the final comparison also checks their order.
    const auto keep = [&](const BackendReply& r) { heard.push_back(r.HasErrors() ? r.ErrorsText() : engine::DumpJson(r.Data)); };
    const engine::Json first = requests.Make(protocol::Hello{1}, keep, 0);
    EXPECT_EQ(first["op"], "hello");
    EXPECT_EQ(first["protocol"], 1);
    requests.Make(protocol::GetProperty{"newsfeed"}, keep, 0);
    requests.Make(protocol::AccountDetails{}, keep, 10);

    int notices = 0;
    const auto notice = [&](const engine::Json&) { ++notices; };
    requests.Received(R"({"id":1,"ok":{"protocol":1}})", notice);
    // The same reply a second time: the handler of id 1 is already used up, so nothing more is
    // heard.
    requests.Received(R"({"id":1,"ok":{"protocol":1}})", notice);
    requests.Received(R"({"id":2,"error":{"code":"notFound"}})", notice);
    requests.Received(R"({"notify":"matchNotFound"})", notice);
    // Neither broken text nor a JSON array reaches a handler or the notice callback, as the counts
    // below show.
    requests.Received("not json", notice);
    requests.Received(R"([1,2])", notice);
    EXPECT_EQ(heard, (std::vector<std::string>{R"({"protocol":1})", R"({"code":"notFound"})"}));
    EXPECT_EQ(notices, 1);

    // The third request was sent at time 10, so its limit runs from there. One second before the
    // limit it is still open; exactly at the limit it ends.
    requests.Expire(10 + ControlRequests::ReplyTimeLimit - 1);
    EXPECT_EQ(heard.size(), 2u);
    requests.Expire(10 + ControlRequests::ReplyTimeLimit);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_NE(heard[2].find("no answer in time"), std::string::npos);
}

// The second and third arguments are the backend's own address. The host falls back to it when the
// message leaves the host empty. The second participant has no participantData, which is allowed.
TEST(BackendJsonTest, AMatchFoundMessageIsCheckedAndAnEmptyHostMeansTheBackend) {
    const engine::Json message = engine::Json::parse(R"({"notify":"matchFound","matchId":"m9","host":"","port":7777,
        "accessToken":"t","matchData":{},"participants":[{"peerId":1,"displayName":"A","participantData":{"paletteindex":3}},
        {"peerId":2,"displayName":"B"}]})");
    const auto found = BackendJson::MatchFound(message, "10.0.0.5", 7800);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Session.Host, "10.0.0.5");
    EXPECT_EQ(found->Session.MatchId, "m9");
    ASSERT_EQ(found->Participants.size(), 2u);
    EXPECT_EQ(found->Participants[0].ParticipantData["paletteindex"], 3);

    // Each text breaks one rule: peer id 0, a port above 65535, and a match id that is a number
    // instead of a string.
    for (const char* broken : {R"({"matchId":"m","host":"","port":1,"accessToken":"t","participants":[{"peerId":0,"displayName":"A"}]})",
                               R"({"matchId":"m","host":"","port":70000,"accessToken":"t","participants":[]})",
                               R"({"matchId":5,"host":"","port":1,"accessToken":"t","participants":[]})"})
        EXPECT_FALSE(BackendJson::MatchFound(engine::Json::parse(broken), "h", 1)) << broken;
}

TEST(BackendAddressTest, TheCommandLineWinsOverTheSettingAndBadAddressesAreRefused) {
    const auto address = BackendAddress::Parse("example.org:7800");
    ASSERT_TRUE(address);
    EXPECT_EQ(address->Host, "example.org");
    EXPECT_EQ(address->Port, 7800);
    // In order: no port, no host, an empty port, port 0, a port above 65535, and a port followed
    // by a letter. The number must be used up to its last character.
    for (const char* bad : {"example.org", ":7800", "host:", "host:0", "host:70000", "host:12x"})
        EXPECT_FALSE(BackendAddress::Parse(bad)) << bad;
    // Without an address passed in, the choice falls back to the local machine on port 7777.
    EXPECT_EQ(BackendAddress::Choose(std::nullopt).Host, "localhost");
    EXPECT_EQ(BackendAddress::Choose(std::nullopt).Port, 7777);
    EXPECT_EQ(BackendAddress::Choose(std::string("127.0.0.1:9000")).Port, 9000);
}

}  // namespace
