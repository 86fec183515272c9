// The game run as a player or a script runs it: what it leaves on disk and the exit code it ends
// with, which must say whether it did what was asked.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Json.h"
#include "support/GameProcess.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

struct Ran {
    int exitCode = -1;
    std::string output;
};

class RunOutcomeTest : public ::testing::Test {
protected:
    RunOutcomeTest() {
        std::string pattern = (fs::temp_directory_path() / "beamfield-run-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~RunOutcomeTest() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    // What it prints on both outputs, or on standard output only (the report).
    Ran Run(std::vector<std::string> flags, bool alsoErrors = true) const {
        testsupport::GameProcess game(folder_, std::move(flags), alsoErrors);
        Ran ran;
        ran.output = game.Finish(ran.exitCode, 240);
        return ran;
    }
    std::string Path(const std::string& name) const { return engine::Files::Join(folder_, name); }

    std::string folder_;
};

// The process id of a process that has ended.
pid_t GonePid() {
    const pid_t pid = ::fork();
    if (pid == 0) std::_Exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

TEST_F(RunOutcomeTest, StartUpRemovesWhatInterruptedSavesLeft) {
    const std::string left = ".prefs.json." + std::to_string(GonePid()) + ".Ab12Cd.tmp";
    const std::vector<std::string> stale = {Path("config/" + left), Path("data/CustomMaps/" + left)};
    for (const std::string& file : stale) ASSERT_TRUE(engine::Files::WriteAllText(file, "half"));
    // An older version's settings temporary, from a save an hour ago.
    const std::string oldStyle = Path("config/prefs.json.tmp");
    ASSERT_TRUE(engine::Files::WriteAllText(oldStyle, "{\"half"));
    fs::last_write_time(oldStyle, fs::file_time_type::clock::now() - std::chrono::hours(1));
    ASSERT_TRUE(engine::Files::WriteAllText(Path("data/CustomMaps/notes.tmp"), "the player's own"));
    const Ran ran = Run({"--headless", "--frames", "1"});
    EXPECT_EQ(ran.exitCode, 0) << ran.output;
    for (const std::string& file : stale) EXPECT_FALSE(engine::Files::Exists(file)) << file;
    EXPECT_FALSE(engine::Files::Exists(oldStyle));
    EXPECT_TRUE(engine::Files::Exists(Path("data/CustomMaps/notes.tmp")));
}

// A file named on the command line goes only where a regular file may be written, and a run that
// could not write it fails.
TEST_F(RunOutcomeTest, NamedOutputFilesNeedTheirFolderAndNeverReplaceWhatIsNotAFile) {
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    struct Case {
        std::vector<std::string> flags;
        std::string why;
    };
    const std::vector<Case> cases = {
        {{"--headless", "--computer", "1:SuperBot", "--opponent", "duelomatic", "--frames", "600", "--record",
          Path("missing/r.zvrec2")},
         "Saving file FAILED: " + Path("missing/r.zvrec2") + " (no folder " + Path("missing") + ")"},
        {{"--headless", "--frames", "2", "--screenshot", Path("missing/s.png")},
         "Saving file FAILED: " + Path("missing/s.png") + " (no folder " + Path("missing") + ")"},
        {{"--headless", "--frames", "2", "--screenshot", Path("pipe")},
         "Saving file FAILED: " + Path("pipe") + " (not a regular file)"},
    };
    for (const Case& c : cases) {
        const Ran ran = Run(c.flags);
        EXPECT_EQ(ran.exitCode, 1) << c.flags.back() << "\n" << ran.output;
        EXPECT_NE(ran.output.find(c.why), std::string::npos) << ran.output;
    }
    EXPECT_FALSE(engine::Files::Exists(Path("missing")));
    EXPECT_TRUE(fs::is_fifo(Path("pipe")));
}

// A tournament's match details are refused, with the reason and exit code 1, unless they can be
// used; usable ones start what their purpose asks for.
TEST_F(RunOutcomeTest, TournamentDetailsThatCannotBeUsedAreRefused) {
    ASSERT_TRUE(engine::Files::WriteAllText(Path("broken.json"), "{\"purpose\": 3,"));
    ASSERT_TRUE(engine::Files::WriteAllText(Path("large.json"), "{\"matchId\":\"" + std::string(70000, 'a') + "\"}"));
    ASSERT_TRUE(engine::Files::WriteAllText(Path("teams.json"), "{\"purpose\": 3, \"teams\": {}}"));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {Path("missing.json"), "no tournament match details at " + Path("missing.json")},
        {Path("broken.json"), "the match details are not a JSON object"},
        {Path("large.json"), "the match details are larger than 64 KiB"},
        {Path("teams.json"), "\"teams\" is not a list"},
    };
    for (const auto& [file, why] : cases) {
        const Ran ran = Run({"--headless", "--tournament", file, "--report"});
        EXPECT_EQ(ran.exitCode, 1) << file << "\n" << ran.output;
        EXPECT_NE(ran.output.find(why), std::string::npos) << ran.output;
    }
    ASSERT_TRUE(engine::Files::WriteAllText(
        Path("bot.json"), R"({"matchId":"t1","purpose":3,"teams":[{"players":[{"displayName":"Ann","local":true}]}]})"));
    const Ran ran = Run({"--headless", "--tournament", Path("bot.json"), "--frames", "600", "--report"}, false);
    ASSERT_EQ(ran.exitCode, 0) << ran.output;
    const engine::Json report = engine::Json::parse(ran.output, nullptr, false);
    ASSERT_TRUE(report.is_object()) << ran.output;
    EXPECT_EQ(report["tournament"]["started"], "bot match");
    EXPECT_EQ(report["tournament"]["match"]["players"][1]["personality"], "AggroTron");
}

const std::string kRaid = BEAMFIELD_RESOURCES "/../docs/examples/base-raid.zvrec2";

// Asking for more frames than the replay lasts plays it to its end and reports its result.
TEST_F(RunOutcomeTest, AReplayPlayedPastItsEndReportsTheDecidedRound) {
    const Ran ran = Run({"--headless", "--replay", kRaid, "--frames", "3000", "--report"}, false);
    ASSERT_EQ(ran.exitCode, 0) << ran.output;
    const engine::Json report = engine::Json::parse(ran.output, nullptr, false);
    ASSERT_TRUE(report.is_object()) << ran.output;
    const engine::Json& winner = report["winner"];
    EXPECT_EQ(winner["roundOver"], true) << winner.dump();
    EXPECT_EQ(winner["winningTeam"], 1) << winner.dump();
    EXPECT_EQ(winner["winPlayer"], 1) << winner.dump();
    EXPECT_EQ(winner["losePlayer"], 2) << winner.dump();
    EXPECT_EQ(winner["scores"], engine::Json::parse(R"([{"team":1,"score":1},{"team":2,"score":0}])")) << winner.dump();
    EXPECT_EQ(report["replay"]["played"], report["replay"]["actions"]);
}

// Runs that cannot do what was asked say why and fail.
TEST_F(RunOutcomeTest, RunsThatCannotDoWhatWasAskedFailWithTheirReason) {
    // A replay whose records all come due long after any run ends.
    std::string late = engine::Files::ReadAllText(kRaid).value_or("");
    for (std::size_t at = late.find("\"WhenIdidit\":"); at != std::string::npos; at = late.find("\"WhenIdidit\":", at + 1))
        late.insert(at + 13, "9000");
    ASSERT_TRUE(engine::Files::WriteAllText(Path("late.zvrec2"), late));
    fs::create_symlink("loop-b.zvmap3", Path("loop-a.zvmap3"));
    fs::create_symlink("loop-a.zvmap3", Path("loop-b.zvmap3"));
    struct Case {
        std::vector<std::string> flags;
        std::string why;
    };
    const std::vector<Case> cases = {
        {{"--headless", "--replay", Path("late.zvrec2"), "--report"}, "past the hour of play a replay is played for"},
        {{"--headless", "--map", Path("loop-a.zvmap3"), "--report"},
         "the map file " + Path("loop-a.zvmap3") + " cannot be read: Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        const Ran ran = Run(c.flags);
        EXPECT_EQ(ran.exitCode, 1) << ran.output;
        EXPECT_NE(ran.output.find(c.why), std::string::npos) << ran.output;
    }
}

// A game folder whose map lists are missing, empty or name what does not read fails every run
// at start-up, naming the list and the fault.
TEST_F(RunOutcomeTest, BrokenResourceListsFailEveryRunNamingTheList) {
    const std::string resources = Path("resources");
    const std::string maps = resources + "/DefaultMaps/ListOfDefaultMaps.txt";
    const std::string missions = resources + "/tutorialmaps.txt";
    struct Case {
        const char* what;
        std::string file;  // replaced by text, or removed when text is none
        std::optional<std::string> text;
        std::string why;
    };
    const std::vector<Case> cases = {
        {"no map list", maps, std::nullopt, "the resource list " + maps + " is missing"},
        {"an empty map list", maps, "", "the resource list " + maps + " names no map"},
        {"only line ends", maps, "\r\n\n", "the resource list " + maps + " names no map"},
        {"a name without its map", maps, "Crossroads\nNowhere\n",
         "names \"Nowhere\", which has no map text " + resources + "/DefaultMaps/Nowhere.txt"},
        {"a path for a name", maps, "../tutorialmaps", "names \"../tutorialmaps\", which is no file name"},
        {"a map that does not read", resources + "/DefaultMaps/Crossroads.txt", R"({"Volumes":{}})",
         "names \"Crossroads\", which does not read as a map"},
        {"a map of another name", resources + "/DefaultMaps/Crossroads.txt", R"({"Name":"Elsewhere","Custom":true})",
         "names \"Crossroads\", which holds a map named \"Elsewhere\""},
        {"no mission list", missions, std::nullopt, "the resource list " + missions + " is missing"},
        {"a blank mission list", missions, "\n \n", "the resource list " + missions + " holds no map"},
        {"a mission line that does not read", missions, R"({"Name":"One","Custom":true})" "\n[1,2]\n",
         "the resource list " + missions + " has 1 of its 2 map lines unreadable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(resources);
        fs::copy(BEAMFIELD_RESOURCES, resources, fs::copy_options::recursive);
        if (c.text)
            ASSERT_TRUE(engine::Files::WriteAllText(c.file, *c.text));
        else
            fs::remove(c.file);
        ::setenv("BEAMFIELD_RESOURCES", resources.c_str(), 1);
        const Ran ran = Run({"--headless", "--frames", "1"});
        ::unsetenv("BEAMFIELD_RESOURCES");
        EXPECT_EQ(ran.exitCode, 1) << ran.output;
        EXPECT_NE(ran.output.find(c.why), std::string::npos) << ran.output;
    }
}

// The settings could not be saved on quitting: the window run fails, and names the file.
TEST_F(RunOutcomeTest, AWindowRunWhoseSettingsCannotBeSavedFails) {
    ASSERT_TRUE(engine::Files::WriteAllText(Path("config"), "a file where the settings folder should be"));
    const Ran ran = Run({"--frames", "5"});
    EXPECT_EQ(ran.exitCode, 1) << ran.output;
    EXPECT_NE(ran.output.find("the settings could not be saved to " + Path("config/prefs.json")), std::string::npos)
        << ran.output;
}

}  // namespace
}  // namespace apptest
