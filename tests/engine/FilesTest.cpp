/*
 * Checks saving, reading, listing, setting aside and deleting on a real disk, and how the data,
 * config and resources folders are chosen. Each fixture test gets its own root under the system's
 * temporary folder and builds its paths from it, so no test meets another's files. Path overrides
 * and the save failure listener belong to the whole process, so a test that sets one has to undo
 * it. A failing call is judged by what it returns and often by the line it logs, so the LogCapture
 * must exist before that call.
 */
#include "engine/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <set>
#include <thread>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "beamfield-files-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X characters, so it needs a writable string
        // and not a literal. If it fails, the ASSERT leaves SetUp and the test body is not run.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override {
        // With an error_code remove_all does not throw, so a folder that can't be removed doesn't
        // turn a passed test into a failed one.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
        // Done here and not only in the tests, because an ASSERT may end a test early and its
        // folders would then carry over to the next one.
        Files::ResetPathOverrides();
    }
    std::string Path(const std::string& name) const { return Files::Join(root_, name); }

    std::string root_;
};

TEST(FileNameTest, SafeNamesTable) {
    struct Case {
        std::string name;
        bool safe;
    };
    // The lengths 100 and 101 pin the limit from both sides. The name with a NUL is given its
    // length of 5, since a plain literal would stop at the NUL and become the harmless "nul". Dots
    // are refused only when they are the whole name or part of a path, so "..hidden" passes.
    const Case cases[] = {
        {"My Map.zvmap3", true},
        {"carte_été", true},
        {"..hidden", true},
        {std::string(100, 'a'), true},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"../prefs.json", false},
        {"/etc/passwd", false},
        {"a\\b", false},
        {"tab\there", false},
        {"new\nline", false},
        {std::string("nul\0x", 5), false},
        {"del\x7f", false},
        {std::string(101, 'a'), false},
    };
    for (const Case& c : cases) EXPECT_EQ(Files::IsSafeFileName(c.name), c.safe) << c.name;
}

TEST_F(FilesTest, WriteCreatesFoldersAndReadsBackExactly) {
    // Neither CustomMaps nor deep exists yet: the save has to make both.
    std::string path = Path("CustomMaps/deep/map.zvmap3");
    // A NUL in the middle and a byte that is not valid UTF-8 show that the text is treated as
    // plain bytes, neither cut short nor converted.
    std::string text = std::string("{\"Name\":\"x\"}\n") + '\0' + "\xff tail";
    ASSERT_TRUE(Files::WriteAllText(path, text));
    EXPECT_EQ(Files::ReadAllText(path), text);

    const std::vector<std::uint8_t> bytes = {0, 1, 2, 254, 255};
    ASSERT_TRUE(Files::WriteAllBytes(Path("preview.zvmap2"), bytes));
    EXPECT_EQ(Files::ReadAllBytes(Path("preview.zvmap2")), bytes);
}

TEST_F(FilesTest, OverwriteReplacesWholeFileAndLeavesNoTemporary) {
    std::string path = Path("prefs.json");
    ASSERT_TRUE(Files::WriteAllText(path, "a much longer first version of the file"));
    // The second text is shorter on purpose: writing over the old bytes without cutting the file
    // would leave the tail of the first version behind.
    ASSERT_TRUE(Files::WriteAllText(path, "short"));
    EXPECT_EQ(Files::ReadAllText(path), "short");
    EXPECT_EQ(Files::ListFiles(root_, ".tmp"), std::vector<std::string>{});
    // An empty text is a valid save, and reading it gives an empty string, which is different from
    // the nullopt of a failed read.
    ASSERT_TRUE(Files::WriteAllText(path, ""));
    EXPECT_EQ(Files::ReadAllText(path), "");
}

// Outside files are read only when they are regular and within the cap of their kind.
TEST_F(FilesTest, OnlyRegularFilesWithinTheCapAreRead) {
    ASSERT_TRUE(Files::WriteAllText(Path("map.zvmap3"), "0123456789"));
    // The cap is inclusive: 10 bytes pass with a cap of 10, and the table below refuses the same
    // file with a cap of 9.
    EXPECT_EQ(Files::ReadAllText(Path("map.zvmap3"), 10), "0123456789");
    // Nobody writes to this pipe, so a plain blocking open for reading would hang the test.
    // /dev/zero has no end, so there the read must be refused by kind and not by counting bytes.
    ASSERT_EQ(::mkfifo(Path("pipe.zvmap3").c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::size_t cap;
        std::string why;
    };
    for (const Case& c : {Case{Path("map.zvmap3"), 9, "10 bytes, more than the 9 allowed"},
                          Case{Path("pipe.zvmap3"), 100, "not a regular file"},
                          Case{"/dev/zero", 100, "not a regular file"}}) {
        // A new capture per case, so a line logged for an earlier path can't satisfy this one.
        LogCapture log;
        EXPECT_EQ(Files::ReadAllBytes(c.path, c.cap), std::nullopt) << c.path;
        EXPECT_TRUE(log.Contains("Reading file FAILED: " + c.path + " (" + c.why + ")", LogLevel::Error))
            << c.path;
    }
}

TEST_F(FilesTest, SetAsideNeverReplacesAnEarlierCopy) {
    const std::string path = Path("prefs.json");
    // The first pass takes the name with the bare suffix. The second finds it in use and has to
    // move on to ".unreadable.1", which leaves "first" where it was.
    for (const char* text : {"first", "second"}) {
        ASSERT_TRUE(Files::WriteAllText(path, text));
        EXPECT_TRUE(Files::SetAside(path, ".unreadable").has_value());
    }
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(Files::ReadAllText(path + ".unreadable"), "first");
    EXPECT_EQ(Files::ReadAllText(path + ".unreadable.1"), "second");
    LogCapture log;
    // With nothing to move there is no new path to return, and the failure is logged.
    EXPECT_EQ(Files::SetAside(Path("missing"), ".unreadable"), std::nullopt);
    EXPECT_TRUE(log.Contains("Setting file aside FAILED: " + Path("missing"), LogLevel::Error));
}

TEST_F(FilesTest, FailuresAreLoggedAndReportedNotThrown) {
    ASSERT_TRUE(Files::WriteAllText(Path("afile"), "keep me"));
    ASSERT_TRUE(Files::CreateDirectory(Path("afolder")));
    LogCapture log;

    // A folder in the way of the file, and a file in the way of a folder.
    EXPECT_FALSE(Files::WriteAllText(Path("afolder"), "x"));
    EXPECT_TRUE(log.Contains("Saving file FAILED: " + Path("afolder"), LogLevel::Error));
    // The folder must survive the refused save, and no half-written neighbour may remain beside
    // it.
    EXPECT_TRUE(Files::IsDirectory(Path("afolder")));
    EXPECT_FALSE(Files::Exists(Path("afolder.tmp")));
    // The parent of this path is a regular file, so the folder for it can't be made. The file in
    // the way must keep its content.
    EXPECT_FALSE(Files::WriteAllText(Path("afile/inside.zvrec2"), "x"));
    EXPECT_TRUE(log.Contains("Saving file FAILED: " + Path("afile/inside.zvrec2")));
    EXPECT_EQ(Files::ReadAllText(Path("afile")), "keep me");
    EXPECT_FALSE(Files::WriteAllText("", "x"));

    // A missing file and a folder both read as nullopt, so a caller has one result to test for.
    EXPECT_EQ(Files::ReadAllText(Path("missing")), std::nullopt);
    EXPECT_TRUE(log.Contains("Reading file FAILED: " + Path("missing")));
    EXPECT_EQ(Files::ReadAllBytes(Path("afolder")), std::nullopt);
    EXPECT_FALSE(Files::CreateDirectory(Path("afile/sub")));
    EXPECT_FALSE(Files::DeleteFile(Path("missing")));
}

TEST_F(FilesTest, ListFilesMatchesTheExactExtensionInNameOrder) {
    // Written out of name order, so a sorted result can't come from the order of creation. The
    // last three names each miss ".zvmap" in their own way: a longer extension, another one after
    // it, and no dot at all.
    for (const char* name : {"b.zvmap", "a.zvmap", "c.zvmap3", "d.zvmap.bak", "zvmap"}) {
        ASSERT_TRUE(Files::WriteAllText(Path(name), "x"));
    }
    // A folder with a matching name must not be listed as a file.
    ASSERT_TRUE(Files::CreateDirectory(Path("folder.zvmap")));
    EXPECT_EQ(Files::ListFiles(root_, ".zvmap"),
              (std::vector<std::string>{Path("a.zvmap"), Path("b.zvmap")}));
    EXPECT_EQ(Files::ListFiles(root_, ".zvmap3"), (std::vector<std::string>{Path("c.zvmap3")}));
    // A folder that doesn't exist lists as empty.
    EXPECT_TRUE(Files::ListFiles(Path("nowhere"), ".zvmap").empty());

    EXPECT_TRUE(Files::DeleteFile(Path("a.zvmap")));
    EXPECT_FALSE(Files::Exists(Path("a.zvmap")));
}

// Every temporary file a save may leave in the folder.
std::vector<std::string> Temporaries(const std::string& folder) {
    std::vector<std::string> found;
    // Looks at this folder only, not at those below it, and throws when the folder is missing.
    // Names starting with a dot are included, which matters because temporaries start with one.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().ends_with(".tmp")) found.push_back(entry.path().string());
    return found;
}

TEST_F(FilesTest, PathsThatAreNotRegularFilesAreRefusedAndLeftAlone) {
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    ASSERT_TRUE(Files::CreateDirectory(Path("folder")));
    // A relative link target is resolved from the folder that holds the link, so "pipe" means the
    // one in the test's root.
    fs::create_symlink("pipe", Path("link-to-pipe"));
    // The two links point at each other and can be made because a link's target need not exist.
    // Following either one never ends, so the system gives up with an error.
    fs::create_symlink("loop-b", Path("loop-a"));
    fs::create_symlink("loop-a", Path("loop-b"));
    struct Case {
        std::string path, why;
    };
    // The reason in brackets is part of the check: each kind of obstacle is told apart, and the
    // link is judged by what it leads to.
    for (const Case& c : {Case{Path("pipe"), "not a regular file"}, Case{Path("folder"), "is a folder"},
                          Case{Path("link-to-pipe"), "not a regular file"},
                          Case{Path("loop-a"), "too many levels of symbolic links"}}) {
        LogCapture log;
        EXPECT_FALSE(Files::WriteAllText(c.path, "replay")) << c.path;
        EXPECT_TRUE(log.Contains("Saving file FAILED: " + c.path + " (" + c.why + ")", LogLevel::Error)) << c.path;
    }
    // Replacing the path by renaming a new file over it would succeed for the pipe and the link,
    // so a refusal alone is not enough: their kinds are checked again afterwards.
    EXPECT_TRUE(fs::is_fifo(Path("pipe")));
    EXPECT_TRUE(fs::is_symlink(Path("link-to-pipe")));
    EXPECT_TRUE(fs::is_directory(Path("folder")));
    EXPECT_EQ(Temporaries(root_), std::vector<std::string>{});
}

// A link of the player's (prefs.json kept in a dotfiles folder) keeps pointing at the new content.
TEST_F(FilesTest, SymbolicLinksAreWrittenThroughToTheirTarget) {
    ASSERT_TRUE(Files::CreateDirectory(Path("dotfiles")));
    ASSERT_TRUE(Files::WriteAllText(Path("dotfiles/prefs.json"), "old"));
    fs::create_symlink("dotfiles/prefs.json", Path("relative"));
    // An absolute link to another link, so a save through "chain" has two hops to follow before it
    // reaches dotfiles/prefs.json.
    fs::create_symlink(Path("relative"), Path("chain"));
    // The target doesn't exist yet. The save must create it there and not put a regular file in
    // the link's place.
    fs::create_symlink("dotfiles/new.json", Path("dangling"));
    for (const std::string link : {"relative", "chain"}) {
        ASSERT_TRUE(Files::WriteAllText(Path(link), "through " + link));
        // A rename onto the link itself would make it a regular file and leave the old content in
        // the target. This check and the next one catch both halves of that.
        EXPECT_TRUE(fs::is_symlink(Path(link)));
        EXPECT_EQ(Files::ReadAllText(Path("dotfiles/prefs.json")), "through " + link);
    }
    ASSERT_TRUE(Files::WriteAllText(Path("dangling"), "made"));
    EXPECT_TRUE(fs::is_symlink(Path("dangling")));
    EXPECT_EQ(Files::ReadAllText(Path("dotfiles/new.json")), "made");
    EXPECT_EQ(Temporaries(Path("dotfiles")), std::vector<std::string>{});
}

TEST_F(FilesTest, ConcurrentSavesOfOneFileAllSucceedAndLeaveOneWholeVersion) {
    const std::string path = Path("prefs.json");
    std::atomic<int> failures = 0;
    std::vector<std::thread> writers;
    // Each writer has its own letter and length: writer 3 saves 1003 times 'd'. The eight of them
    // make 80 saves of one path, and none may fail because another is under way.
    for (int w = 0; w < 8; ++w) {
        // w is copied because the loop changes it while the threads run. The rest is taken by
        // reference, which holds because the threads are joined before those variables go.
        writers.emplace_back([&, w] {
            const std::string text(1000 + w, static_cast<char>('a' + w));
            for (int i = 0; i < 10; ++i)
                if (!Files::WriteAllText(path, text)) ++failures;
        });
    }
    for (std::thread& writer : writers) writer.join();
    EXPECT_EQ(failures, 0);
    const std::optional<std::string> last = Files::ReadAllText(path);
    ASSERT_TRUE(last && !last->empty());
    // One whole version repeats a single letter, so a file mixed from two writers would differ
    // from a string made of its first character.
    EXPECT_EQ(*last, std::string(last->size(), last->front()));
    EXPECT_EQ(Temporaries(root_), std::vector<std::string>{});
}

TEST_F(FilesTest, PermissionsAreKeptOrMadeOwnerOnly) {
    const std::string path = Path("replay.zvrec2");
    ASSERT_TRUE(Files::WriteAllText(path, "a"));
    // Group read is not what an owner-only file would have, so finding it after the next save
    // shows that the mode was carried over from the old file.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(Files::WriteAllText(path, "b"));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // ownerOnly wins over the mode of the existing file: group read is dropped, going from 0640 to
    // 0600.
    ASSERT_TRUE(Files::WriteAllText(path, "c", {.ownerOnly = true}));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FilesTest, FailedSavesReachTheListenerAndNamedFilesNeedTheirFolder) {
    std::vector<Files::SaveFailure> told;
    // The listener holds a reference to told, so it has to be removed before told goes out of
    // scope.
    Files::SetSaveFailureListener([&](const Files::SaveFailure& failure) { told.push_back(failure); });
    LogCapture log;
    EXPECT_FALSE(Files::WriteAllText(Path("missing/out.zvrec2"), "x", {.createFolders = false}));
    // Cleared before the ASSERT below, which would leave the test on failure with the listener
    // still in place. It also sets up the last check: a later failure must no longer be told.
    Files::SetSaveFailureListener({});
    EXPECT_FALSE(Files::Exists(Path("missing")));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].path, Path("missing/out.zvrec2"));
    EXPECT_EQ(told[0].folder, Path("missing"));
    // The reason names the missing folder, and createFolders = false means that folder is not made
    // on the way.
    EXPECT_EQ(told[0].reason, "no folder " + Path("missing"));
    EXPECT_FALSE(Files::WriteAllText(Path("afolder-that-is-missing/x"), "x", {.createFolders = false}));
    EXPECT_EQ(told.size(), 1u);
}

// A file-size limit (ulimit -f) fails the save instead of killing the game, and keeps the old file.
TEST_F(FilesTest, AFileSizeLimitFailsTheSave) {
    const std::string path = Path("prefs.json");
    ASSERT_TRUE(Files::WriteAllText(path, "old"));
    // Saves 5000 bytes under a limit of 1000 and gives the exit code: 0 when the save failed, the
    // reason was logged, the old text is intact and no temporary is left, otherwise 3.
    auto saveOverTheLimit = [&] {
        rlimit limit{};
        // Lowering the hard limit can't be undone by an ordinary process, so this may only run in
        // a process of its own.
        limit.rlim_cur = limit.rlim_max = 1000;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        LogCapture log;
        const bool saved = Files::WriteAllText(path, std::string(5000, 'x'));
        const bool told = log.Contains("Saving file FAILED: " + path + " (File too large)");
        return !saved && told && Files::ReadAllText(path) == "old" && Temporaries(root_).empty() ? 0 : 3;
    };
    // EXPECT_EXIT runs the lambda in a child process, so the limit does not touch the other tests.
    // If the signal for passing the limit were not handled, the child would die of it and not exit
    // with 0.
    EXPECT_EXIT(std::_Exit(saveOverTheLimit()), ::testing::ExitedWithCode(0), "");
}

// Replays are named by the second they are saved in: a second one saved in that second, or at the
// same moment by another thread, gets a name of its own.
TEST_F(FilesTest, NewFilesNeverReplaceOneOfTheSameName) {
    const std::string name = "12_28_2026_01.02.03.zvrec2";
    // Sized before the threads start, so each one writes only to its own element and no lock is
    // needed.
    std::vector<std::optional<std::string>> saved(6);
    std::vector<std::thread> savers;
    for (std::size_t i = 0; i < saved.size(); ++i)
        savers.emplace_back([&, i] { saved[i] = Files::WriteNewFile(Path("Replays"), name, "round " + std::to_string(i)); });
    for (std::thread& saver : savers) saver.join();
    std::set<std::string> paths;
    for (const auto& path : saved) {
        ASSERT_TRUE(path.has_value());
        paths.insert(*path);
    }
    // Six different paths mean that no two savers were given the same name.
    EXPECT_EQ(paths.size(), saved.size());
    EXPECT_TRUE(paths.contains(Path("Replays/" + name)));
    // The first file keeps the plain name and the others count from 2, so six savers end at _6.
    // The number goes before the last dot, although this name has other dots.
    EXPECT_TRUE(paths.contains(Path("Replays/12_28_2026_01.02.03_6.zvrec2")));
    std::set<std::string> texts;
    for (const std::string& path : paths) texts.insert(Files::ReadAllText(path).value_or(""));
    // Distinct names could still hold a neighbour's text, so the contents are counted as well.
    EXPECT_EQ(texts.size(), saved.size()) << "each file holds its own round";
    EXPECT_EQ(Files::WriteNewFile(Path("Replays"), "plain", "x"), Path("Replays/plain"));
    // Without an extension the number goes at the very end.
    EXPECT_EQ(Files::WriteNewFile(Path("Replays"), "plain", "y"), Path("Replays/plain_2"));
}

TEST_F(FilesTest, StaleTemporariesOfGoneProcessesAreRemoved) {
    // The child exits at once and is waited for, which frees its process number. Until then it
    // would still count as an existing process.
    const pid_t gone = ::fork();
    if (gone == 0) std::_Exit(0);
    // Must come before the wait: fork gives -1 on failure, and waitpid with -1 would wait for any
    // child at all.
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    // A temporary's name carries the number of the process that wrote it, between the file's name
    // and a random part. That number tells a leftover from a save in progress.
    const std::string stale = "." + std::string("prefs.json.") + std::to_string(gone) + ".a1B2c3.tmp";
    const std::string live = ".prefs.json." + std::to_string(::getpid()) + ".x9Y8z7.tmp";
    // Each is kept for its own reason: the first belongs to this running process, the second lacks
    // the form of a temporary, the third has "12ab" where a number belongs, and the last lies four
    // folders down, deeper than the search goes.
    const std::vector<std::string> kept = {Path(live), Path("notes.tmp"), Path("CustomMaps/.x.12ab.abcdef.tmp"),
                                           Path("a/b/c/d/" + stale)};
    for (const std::string& file : kept) ASSERT_TRUE(Files::WriteAllText(file, "x"));
    for (const std::string& file : {Path(stale), Path("CustomMaps/" + stale), Path("a/b/" + stale)})
        ASSERT_TRUE(Files::WriteAllText(file, "half a save"));

    // The three are the ones in the root, one folder down and two folders down.
    EXPECT_EQ(Files::RemoveStaleTemporaries(root_), 3);
    EXPECT_FALSE(Files::Exists(Path(stale)));
    EXPECT_FALSE(Files::Exists(Path("CustomMaps/" + stale)));
    for (const std::string& file : kept) EXPECT_TRUE(Files::Exists(file)) << file;
    EXPECT_EQ(Files::RemoveStaleTemporaries(Path("nowhere")), 0);
}

// Older versions saved through one "<name>.tmp"; one a save left behind goes, one a save may be
// writing now (young), one that is not a file, and the same name in another folder stay.
TEST_F(FilesTest, OldStyleTemporariesOfTheNamedFilesAreRemovedOnceOld) {
    // Moves the file's time of last change into the past, so no test has to wait for a file to
    // grow old.
    const auto age = [](const std::string& path, std::chrono::seconds old) {
        fs::last_write_time(path, fs::file_time_type::clock::now() - old);
    };
    ASSERT_TRUE(Files::WriteAllText(Path("prefs.json.tmp"), "{\"half\""));
    age(Path("prefs.json.tmp"), std::chrono::hours(2));
    ASSERT_TRUE(Files::WriteAllText(Path("sub/prefs.json.tmp"), "{}"));
    age(Path("sub/prefs.json.tmp"), std::chrono::hours(2));
    ASSERT_TRUE(Files::WriteAllText(Path("other.json.tmp"), "{}"));
    age(Path("other.json.tmp"), std::chrono::hours(2));
    ASSERT_TRUE(Files::WriteAllText(Path("sub/fresh.json.tmp"), "{}"));

    // Of the two-hour-old files only the one whose name was passed goes, and only directly in the
    // given folder. That leaves the copy in sub and other.json.tmp.
    EXPECT_EQ(Files::RemoveStaleTemporaries(root_, {"prefs.json"}), 1);
    EXPECT_FALSE(fs::exists(Path("prefs.json.tmp")));
    EXPECT_TRUE(fs::exists(Path("sub/prefs.json.tmp")));
    EXPECT_TRUE(fs::exists(Path("other.json.tmp")));

    // This file is named and in the right folder, so only its age protects it: it was written a
    // moment ago.
    EXPECT_EQ(Files::RemoveStaleTemporaries(Path("sub"), {"fresh.json"}), 0);
    EXPECT_TRUE(fs::exists(Path("sub/fresh.json.tmp")));
    fs::create_directory(Path("prefs.json.tmp"));
    fs::create_symlink(Path("sub/prefs.json.tmp"), Path("sub/linked.json.tmp"));
    age(Path("sub/linked.json.tmp"), std::chrono::hours(2));
    EXPECT_EQ(Files::RemoveStaleTemporaries(root_, {"prefs.json"}), 0);
    EXPECT_EQ(Files::RemoveStaleTemporaries(Path("sub"), {"linked.json"}), 0);
    EXPECT_TRUE(fs::is_directory(Path("prefs.json.tmp")));
    // exists follows the link, so this holds only while both the link and its target are still
    // there.
    EXPECT_TRUE(fs::exists(Path("sub/linked.json.tmp")));
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // A null value removes the variable. The old value is copied into a string because the text
    // getenv points to may change with the next setenv.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // An empty old_ means the variable was not set before, so it is removed again and not set to
    // an empty text.
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object, as a literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(FilesTest, FoldersFollowSetterThenEnvironmentThenXdgThenHome) {
    ScopedEnv home("HOME", "/home/player");
    // The XDG variables of the machine running the test are removed, or they would decide the
    // result in place of HOME.
    ScopedEnv xdgData("XDG_DATA_HOME", nullptr);
    ScopedEnv xdgConfig("XDG_CONFIG_HOME", nullptr);
    {
        ScopedEnv data("BEAMFIELD_DATA_DIR", nullptr);
        ScopedEnv config("BEAMFIELD_CONFIG_DIR", nullptr);
        EXPECT_EQ(Files::PersistentDataPath(), "/home/player/.local/share/beamfield");
        EXPECT_EQ(Files::ConfigPath(), "/home/player/.config/beamfield");
        // Overrides the outer guards within this block. Guards are destroyed in reverse order, so
        // at its end both XDG variables are unset again.
        ScopedEnv xdgData2("XDG_DATA_HOME", "/xdg/data");
        ScopedEnv xdgConfig2("XDG_CONFIG_HOME", "/xdg/config");
        EXPECT_EQ(Files::PersistentDataPath(), "/xdg/data/beamfield");
        EXPECT_EQ(Files::ConfigPath(), "/xdg/config/beamfield");
    }
    ScopedEnv data("BEAMFIELD_DATA_DIR", "/env/data");
    EXPECT_EQ(Files::PersistentDataPath(), "/env/data");
    // Derived from the data folder, so it moves along with it.
    EXPECT_EQ(Files::ApplicationDataWritePath(), "/env/data/appdata");
    // The setter beats the environment variable, which is still set. Once the override is reset,
    // the variable counts again.
    Files::SetPersistentDataPath("/flag/data");
    EXPECT_EQ(Files::PersistentDataPath(), "/flag/data");
    Files::ResetPathOverrides();
    EXPECT_EQ(Files::PersistentDataPath(), "/env/data");
}

TEST(ResourcesTest, ResourcesFolderComesFromTheEnvironmentOrTheSourceTree) {
    {
        ScopedEnv set("BEAMFIELD_RESOURCES", "/env/resources");
        EXPECT_EQ(Files::ResourcesPath(), "/env/resources");
    }
    ScopedEnv unset("BEAMFIELD_RESOURCES", nullptr);
    // Found by walking up from the test executable, whatever the working folder.
    fs::path workingFolder = fs::current_path();
    // From "/" a path relative to the working folder would not lead to the resources, so a lucky
    // hit is ruled out.
    fs::current_path("/");
    std::string found = Files::ResourcesPath();
    std::error_code error;
    // Compares the folders themselves and not their spelling. With an error_code a missing folder
    // gives false and does not throw, so the working folder is still put back.
    bool isTheSourceTreeFolder = fs::equivalent(found, BEAMFIELD_RESOURCES, error);
    fs::current_path(workingFolder);
    EXPECT_TRUE(isTheSourceTreeFolder) << found;
    Files::SetResourcesPath("/somewhere");
    EXPECT_EQ(Files::ResourcesPath(), "/somewhere");
    // This test has no fixture and so no TearDown: the override has to be removed here.
    Files::ResetPathOverrides();
}

}  // namespace
}  // namespace engine
