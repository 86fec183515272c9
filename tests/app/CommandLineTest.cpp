/*
 * Feeds argument lists to ParseCommandLine and checks which combinations are accepted, then checks
 * how mistyped names are answered. The first part is a table in which each case runs as its own
 * test; the second calls the parser, MapChoice and ClosestName directly and reads the error text.
 * That second part also moves the process into a scratch folder for a while, so it has to move
 * back before the folder is deleted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/game/CommandLine.h"
#include "app/game/MapChoice.h"
#include "app/game/NameChoice.h"
#include "frontend/menus/MenuTree.h"
#include "support/ScratchPath.h"

namespace {

// One command line, without the program's name, and whether it should be accepted.
struct Case {
    std::vector<std::string> args;
    bool accepted;

    // GoogleTest finds this by argument-dependent lookup and uses it to show a failing case as it
    // would be typed, such as "beamfield --map Arena --mirror", instead of as raw bytes.
    friend void PrintTo(const Case& c, std::ostream* out) {
        *out << "beamfield";
        for (const std::string& arg : c.args) *out << ' ' << arg;
    }
};

class CommandLineTest : public ::testing::TestWithParam<Case> {};

// The result and the message must agree: accepted means options and an empty error, refused means
// no options and a reason.
TEST_P(CommandLineTest, AcceptsTheModesAndRefusesOptionsOutsideThem) {
    std::string error;
    const auto options = ParseCommandLine(GetParam().args, error);
    EXPECT_EQ(options.has_value(), GetParam().accepted) << error;
    EXPECT_EQ(error.empty(), GetParam().accepted);
}

// Many cases are near twins that differ in one option, so that a rule shows in the pair. Hosting
// with a lobby takes 4 members but not 17, and 4 members without the lobby are refused; spectating
// is refused until a lobby is given; a tutorial needs the headless mode. Help does not excuse a
// bad value: "--help" passes, while "--frames x -h" fails. When adding an option, add both its
// accepted and its refused form here.
INSTANTIATE_TEST_SUITE_P(
    Modes, CommandLineTest,
    ::testing::Values(Case{{}, true}, Case{{"--map", "ArenaSidewar"}, true},
                      Case{{"--map", "Arena", "--mirror", "--frames", "30"}, true},
                      Case{{"--headless", "--frames", "10", "--screenshot", "a.png"}, true},
                      Case{{"--headless", "--map", "practice", "--frames", "5", "--screenshot", "a.png"},
                           true},
                      Case{{"--headless", "--map", "Arena", "--script", "s.json"}, true},
                      Case{{"--map", "Arena", "--script", "s.json", "--report"}, true},
                      Case{{"--help"}, true}, Case{{"--frames", "x", "-h"}, false}, Case{{"--mirror"}, false},
                      Case{{"--headless", "--script", "s.json"}, true},
                      Case{{"--headless", "--menu", "MainMenu", "--script", "s.json"}, true},
                      Case{{"--headless", "--tutorial", "missions", "--script", "s.json"}, true},
                      Case{{"--headless", "--replay", "r.zvrec2", "--script", "s.json"}, false},
                      Case{{"--map", "Arena", "--script", "s.json"}, true}, Case{{"--report"}, false},
                      Case{{"--map", "Arena", "--report", "--screenshot", "a.png"}, false},
                      Case{{"--map"}, false}, Case{{"--frames", "-1"}, false},
                      Case{{"--headless", "--frames", "0", "--screenshot", "a.png"}, false},
                      Case{{"--window"}, false}, Case{{"--opponent", "Dueler"}, true},
                      Case{{"--headless", "--computer", "1:SuperBot", "--opponent", "duelomatic", "--report"}, true},
                      Case{{"--opponent", "Nobody"}, false}, Case{{"--computer", "SuperBot"}, false},
                      Case{{"--round-robin", "--frames", "600"}, true}, Case{{"--round-robin", "--map", "Arena"}, false},
                      Case{{"--headless", "--online", "automatch", "--server", "127.0.0.1:7800", "--pace", "4",
                            "--script", "s.json", "--report"},
                           true},
                      Case{{"--map", "Arena", "--server", "example.org:7777"}, true},
                      Case{{"--server", "example.org"}, false}, Case{{"--server", "h:0"}, false},
                      Case{{"--headless", "--online", "spectate", "--report"}, false},
                      Case{{"--headless", "--online", "spectate", "--lobby", "--report"}, true},
                      Case{{"--headless", "--online", "host", "--lobby", "--members", "4", "--report"}, true},
                      Case{{"--headless", "--online", "host", "--members", "4", "--report"}, false},
                      Case{{"--headless", "--online", "automatch", "--lobby", "--report"}, false},
                      Case{{"--headless", "--online", "host", "--lobby", "--members", "17", "--report"}, false},
                      Case{{"--online", "host", "--report"}, false},
                      Case{{"--headless", "--online", "join", "--map", "Arena", "--report"}, false},
                      Case{{"--headless", "--online", "join", "--pace", "0", "--report"}, false},
                      Case{{"--headless", "--tutorial", "--frames", "30", "--screenshot", "t.png"}, true},
                      Case{{"--headless", "--tutorial", "missions"}, true},
                      Case{{"--headless", "--tutorial", "intro", "--frames", "600"}, true},
                      Case{{"--headless", "--tutorial", "foo"}, false},
                      Case{{"--tutorial"}, false}, Case{{"--headless", "--tutorial", "--map", "Arena"}, false},
                      Case{{"--headless", "--tutorial", "--report"}, false},
                      Case{{"--headless", "--opponent", "Dueler", "--record", "r.txt"}, true},
                      Case{{"--opponent", "Dueler", "--record", "r.txt"}, false},
                      Case{{"--headless", "--record", "r.txt", "--report"}, false}));

// A name that is not one of the game's is answered with the valid names and the closest one; a
// built-in map's name in any letter case is that map, even beside a folder of that name.
TEST(NameChoiceTest, UnknownNamesListTheValidOnesAndTheClosestAndMapNamesIgnoreCase) {
    std::string error;
    EXPECT_FALSE(ParseCommandLine({"--headless", "--tutorial", "misions"}, error));
    EXPECT_EQ(error, "unknown tutorial kind misions: the tutorial kinds are guided, bot, missions, intro; "
                     "the closest is missions");

    // A real folder called "arena" is placed where the relative name would lead, so the lookup has
    // to prefer the built-in map to the path.
    const std::filesystem::path folder = testsupport::ScratchPath("source-folder") / "arena";
    std::filesystem::create_directories(folder);
    // The working directory belongs to the whole process, so it is remembered here for the tests
    // that follow.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.parent_path());
    const auto arena = MapChoice::Named("arena", error);
    ASSERT_TRUE(arena) << error;
    // The type is set and the record is empty: the answer is the built-in map, with nothing taken
    // from the folder.
    EXPECT_EQ(arena->type, DefaultMapType::Arena);
    EXPECT_FALSE(arena->record);
    ASSERT_TRUE(MapChoice::Named("PRACTICE", error));
    EXPECT_TRUE(MapChoice::Named("PRACTICE", error)->practice);
    // Going back comes before the removal, so that the process is not left standing in a deleted
    // folder.
    std::filesystem::current_path(before);
    std::filesystem::remove_all(folder.parent_path());

    // One letter too many. Only the start of the list and the suggestion are compared, so maps
    // added further along do not break the test.
    EXPECT_FALSE(MapChoice::Named("ArenaSuperr", error));
    EXPECT_TRUE(error.starts_with("unknown map ArenaSuperr: the maps are Arena, ArenaWithWall, ")) << error;
    EXPECT_NE(error.find("the closest is ArenaSuper"), std::string::npos) << error;
    // The temporary directory exists, so this name gets a message of its own and not the
    // unknown-map answer.
    EXPECT_FALSE(MapChoice::Named(std::filesystem::temp_directory_path().string(), error));
    EXPECT_NE(error.find("is a folder, not a map file"), std::string::npos) << error;

    // The suggestion comes back in the list's own spelling, whether the letter case is wrong or
    // two letters are swapped.
    EXPECT_EQ(ClosestName("mainmenu", MenuTree::Names()), "MainMenu");
    EXPECT_EQ(ClosestName("Optoins", MenuTree::Names()), "Options");
}

}  // namespace
