/*
 * Argument lists go straight to ParseServerCommandLine, which returns the options when it accepts
 * them, and otherwise nothing, with the reason in error. One test follows values to the fields
 * they set; the other passes one bad list at a time and expects both an empty result and a reason.
 */
#include <gtest/gtest.h>

#include "server/CommandLine.h"

namespace {

using server::ParseServerCommandLine;

TEST(ServerCommandLine, ReadsEveryFlag) {
    std::string error;
    auto line = ParseServerCommandLine({"--port", "7800", "--bind", "127.0.0.1", "--db", "/tmp/x.db", "--public-host",
                                        "play.example", "--matchmaking-timeout", "2.5", "--pending-timeout", "60", "--db-connections", "8",
                                        "--logins-per-address", "500", "--connections-per-address", "3000"},
                                       error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->Port, 7800);
    // One flag fills two fields: the command line's own port and the backend's copy must agree.
    EXPECT_EQ(line->Backend.Port, 7800);
    EXPECT_EQ(line->Bind, "127.0.0.1");
    EXPECT_EQ(line->Store.Database, "/tmp/x.db");
    EXPECT_EQ(line->Backend.PublicHost, "play.example");
    EXPECT_DOUBLE_EQ(line->Backend.MatchmakingTimeoutSeconds, 2.5);
    EXPECT_DOUBLE_EQ(line->Backend.PendingTimeoutSeconds, 60);
    EXPECT_EQ(line->Store.Connections, 8);
    EXPECT_EQ(line->Backend.LoginsPerAddress, 500);
    EXPECT_EQ(line->Backend.ConnectionsPerAddress, 3000);
    EXPECT_TRUE(ParseServerCommandLine({"--help"}, error)->Help);
    auto set = ParseServerCommandLine({"--set-property", "newsfeed", "{\"message\": \"hi\"}"}, error);
    ASSERT_TRUE(set);
    // The JSON is parsed and written out again, so the space after the colon is gone.
    EXPECT_EQ(set->SetProperties.at(0).second, "{\"message\":\"hi\"}");
    auto version = ParseServerCommandLine({"--init-store", "--set-property", "currentgameversion",
                                           "{\"currentgameversion\": 25}"}, error);
    ASSERT_TRUE(version) << error;
    // This flag takes no value; the argument after it is read as the next flag.
    EXPECT_TRUE(version->Store.InitializeExisting);
    EXPECT_EQ(version->SetProperties.at(0).second, "{\"currentgameversion\":25}");
}

TEST(ServerCommandLine, RefusesBadFlagsWithAReason) {
    // Each list is refused on its own: 70000 is above the highest port, 65535; 12ab starts as a
    // number but does not end as one; 4294967296 is 2^32, one more than 32 bits hold.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--port"}, {"--port", "70000"}, {"--port", "12ab"}, {"--frobnicate", "1"}, {"stray"},
             {"--matchmaking-timeout", "0"}, {"--db-connections", "0"},
             {"--logins-per-address", "0"}, {"--connections-per-address", "2.5"}, {"--set-property", "secret", "{}"}, {"--set-property", "newsfeed", "[1]"},
             // The game reads the version as a whole number and the texts as strings.
             {"--set-property", "currentgameversion", "{\"currentgameversion\":\"25\"}"},
             {"--set-property", "currentgameversion", "{\"currentgameversion\":25.5}"},
             {"--set-property", "currentgameversion", "{\"currentgameversion\":4294967296}"},
             {"--set-property", "currentgameversion", "{\"version\":25}"},
             {"--set-property", "newsfeed", "{\"message\":3}"}}) {
        // Declared inside the loop, so a reason left by one list cannot pass for that of the next.
        std::string error;
        EXPECT_FALSE(ParseServerCommandLine(args, error)) << args.back();
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
