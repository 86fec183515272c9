// The wire forms both ends share: bounded control-message JSON and relay frames.
#include <gtest/gtest.h>

#include <string>

#include "protocol/Json.h"
#include "protocol/Limits.h"
#include "protocol/RelayFrame.h"
#include "protocol/Throttle.h"

namespace {

using protocol::Json;

// Shortens the calls below; the reason is optional and can be left out when only success matters.
std::optional<Json> Parse(const std::string& text, std::string* why = nullptr) {
    return protocol::ParseMessage(std::string_view(text), why);
}

// Each text has one expected reason, which also fixes the order of the checks: the 33 nested
// arrays are no object either, yet the depth is what gets reported.
TEST(ControlMessage, RefusesWhatIsNotABoundedJsonObject) {
    std::string deep = std::string(33, '[') + std::string(33, ']');
    // The string value alone is as long as the whole message may be, so the braces and the key
    // push it over. The byte \xff in the last case is not valid UTF-8.
    std::string huge = "{\"x\":\"" + std::string(protocol::limits::ControlMessageBytes, 'a') + "\"}";
    struct Case {
        std::string text;
        const char* reason;
    };
    for (const Case& c : {Case{"{\"id\":1", "not valid JSON"}, Case{"[1,2]", "not a JSON object"},
                          Case{"\"text\"", "not a JSON object"}, Case{deep, "nested too deeply"},
                          Case{huge, "message too large"}, Case{"{\"a\":\"\xff\"}", "not valid JSON"}}) {
        std::string why;
        EXPECT_FALSE(Parse(c.text, &why)) << c.text.substr(0, 40);
        EXPECT_EQ(why, c.reason) << c.text.substr(0, 40);
    }
    // The object plus 31 arrays makes a depth of 32, which is still accepted; 33 above is not.
    std::string deepest = "{\"a\":" + std::string(31, '[') + std::string(31, ']') + "}";
    EXPECT_TRUE(Parse(deepest));
}

TEST(ControlMessage, NestingDepthSkipsBracketsInsideStrings) {
    // The escaped quote does not end the string, so the braces behind it are still text and only
    // the outer object counts.
    EXPECT_EQ(protocol::JsonNestingDepth("{\"a\":\"[[[[\\\"{{\"}"), 1);
    // Object, array, object, array: four levels.
    EXPECT_EQ(protocol::JsonNestingDepth("{\"a\":[{\"b\":[]}]}"), 4);
}

// Follows one frame along the whole way: encoded by a client, decoded by the server, encoded again
// for delivery and decoded by the receiver.
TEST(RelayFrame, RoundTripsWithTheSenderStamped) {
    std::vector<std::uint8_t> payload = {1, 2, 3};
    // 513 is 2 * 256 + 1, so its two bytes differ; read in the wrong order they would give 258.
    auto clientBytes = *protocol::EncodeClientFrame({513, protocol::PayloadKind::Raw, {2}, payload});
    auto decoded = protocol::DecodeClientFrame(clientBytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->OpCode, 513);
    EXPECT_EQ(decoded->Targets, std::vector<std::uint8_t>{2});
    // The sender is added by whoever delivers the frame. The client's frame has only targets, so a
    // client does not get to state who it is.
    auto deliveredBytes = protocol::EncodeDeliveredFrame(*decoded, 7);
    auto delivered = protocol::DecodeDeliveredFrame(deliveredBytes);
    ASSERT_TRUE(delivered);
    EXPECT_EQ(delivered->OpCode, 513);
    EXPECT_EQ(delivered->Kind, protocol::PayloadKind::Raw);
    EXPECT_EQ(delivered->Sender, 7);
    EXPECT_EQ(std::vector<std::uint8_t>(delivered->Payload.begin(), delivered->Payload.end()), payload);
}

// A flood that stops still says, once the rate allows, how much of it went unlogged.
TEST(ThrottledLog, CountsWhatItLeavesOutAndSaysSoAfterTheFloodStops) {
    // Allows two lines at once and one more per second. Ten lines at time 0 let two through and
    // leave eight to be counted.
    protocol::ThrottledLog log(2, 1);
    int logged = 0;
    for (int i = 0; i < 10; ++i) logged += log.Line(0, "refused").has_value();
    EXPECT_EQ(logged, 2);
    EXPECT_FALSE(log.Flush(0.5, "refused")) << "not before the rate allows a line";
    // After one second a line is allowed again, and Flush uses it to report the count. Reporting
    // also clears the count, so the later Flush has nothing to say.
    EXPECT_EQ(log.Flush(1, "refused"), "refused (8 more not logged)");
    EXPECT_FALSE(log.Flush(5, "refused")) << "said once";
    EXPECT_EQ(log.Line(6, "again"), "again") << "the count starts afresh";
}

}  // namespace
