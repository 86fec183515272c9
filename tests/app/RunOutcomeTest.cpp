// The game run as a player or a script runs it: what it leaves on disk and the exit code it ends
// with, which must say whether it did what was asked.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Files.h"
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
    Ran Run(std::vector<std::string> flags) const {
        testsupport::GameProcess game(folder_, std::move(flags), true);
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
    ASSERT_TRUE(engine::Files::WriteAllText(Path("data/CustomMaps/notes.tmp"), "the player's own"));
    const Ran ran = Run({"--headless", "--frames", "1"});
    EXPECT_EQ(ran.exitCode, 0) << ran.output;
    for (const std::string& file : stale) EXPECT_FALSE(engine::Files::Exists(file)) << file;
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

}  // namespace
}  // namespace apptest
