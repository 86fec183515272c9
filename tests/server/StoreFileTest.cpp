// The embedded store's file: how it is created, when it is refused, and who may hold it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "server/ServerLog.h"
#include "server/store/Migrations.h"
#include "server/store/SqliteStore.h"
#include "support/ServerProcess.h"

namespace {

namespace fs = std::filesystem;
using server::SqliteStore;

// A database file that some other program made: valid SQLite, none of our tables.
void WriteForeignDatabase(const std::string& path) {
    // A null handle makes SQLite run the statements without a callback, and closing the connection
    // here leaves the file free for the store that opens it next.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('keep me')", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Every test gets a folder of its own, named from the process id and the test's name, so test
// processes running side by side never share a file. No store is opened here: each test decides
// what lies at path_ first.
class StoreFileTest : public ::testing::Test {
protected:
    StoreFileTest()
        : dir_(fs::temp_directory_path() / ("beamfield-storefile-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          path_((dir_ / "server.db").string()) {
        fs::create_directories(dir_);
        // The lines are gathered in log_ so a test can search them for a message. The sink holds
        // this, so the destructor puts the previous one back before the members go.
        previousSink_ = server::SetLogSink([this](server::LogLevel, std::string_view line) { log_ += std::string(line) + "\n"; });
    }
    ~StoreFileTest() override {
        server::SetLogSink(previousSink_);
        fs::remove_all(dir_);
    }

    // Keeps the permission bits alone, so a regular file's 0100600 gives 0600. A failed stat gives
    // 0, which matches no expected mode.
    static unsigned Mode(const std::string& path) {
        struct stat info {};
        return stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
    }

    fs::path dir_;
    std::string path_;
    std::string log_;
    server::LogSink previousSink_;
};

TEST_F(StoreFileTest, AMissingFileIsCreatedOwnerOnlyWithItsLogSaying) {
    ::umask(0);  // the modes must not lean on the process's umask
    auto store = SqliteStore::Open(path_);
    ::umask(022);
    ASSERT_TRUE(store);
    EXPECT_NE(log_.find("created a new store"), std::string::npos) << log_;
    // The write goes through the write-ahead log while the store is open. The files beside the
    // database must be looked at before it closes, since SQLite normally removes them with the
    // last connection.
    ASSERT_TRUE(store->SetProperty("newsfeed", "{\"message\":\"hi\"}"));
    EXPECT_EQ(Mode(path_), 0600u);
    ASSERT_TRUE(fs::exists(path_ + "-wal"));
    EXPECT_EQ(Mode(path_ + "-wal"), 0600u);
    EXPECT_EQ(Mode(path_ + "-shm"), 0600u);
}

TEST_F(StoreFileTest, AFileWithoutTheSchemaIsRefusedUnlessTheOperatorAsksForANewStore) {
    struct Case {
        const char* what;
        void (*make)(const std::string&);
    };
    for (const Case& c : {Case{"empty", nullptr}, Case{"foreign", &WriteForeignDatabase}}) {
        SCOPED_TRACE(c.what);
        fs::remove(path_);
        // Starts each round from a file of zero bytes. The "empty" case has no make function and
        // keeps it so; SQLite takes such a file for a new database, so the "foreign" case can fill
        // it.
        std::ofstream(path_).close();
        if (c.make) c.make(path_);
        log_.clear();
        EXPECT_FALSE(SqliteStore::Open(path_));
        EXPECT_NE(log_.find("--init-store"), std::string::npos) << log_;
        // Had the first refusal set up the schema on its way out, this second open would succeed.
        EXPECT_FALSE(SqliteStore::Open(path_)) << "a refusal changes nothing";

        auto initialised = SqliteStore::Open(path_, {.InitializeExisting = true});
        ASSERT_TRUE(initialised);
        // The expected number is read from the last migration in the list, so a new migration
        // needs no change here.
        EXPECT_EQ(initialised->SchemaVersion(), server::StoreMigrations().back().Number);
        // Closed first, so that the next open depends on what the file holds and not on the option
        // given above.
        initialised.reset();
        EXPECT_TRUE(SqliteStore::Open(path_)) << "once set up it opens as any store";
    }
    // A file that is not a database at all stays refused, --init-store or not.
    std::ofstream(path_, std::ios::trunc) << "not a database, some text the operator cares about\n";
    EXPECT_FALSE(SqliteStore::Open(path_, {.InitializeExisting = true}));
}

TEST_F(StoreFileTest, OnlyOneProcessServesFromAFile) {
    auto serving = SqliteStore::Open(path_, {.Exclusive = true});
    ASSERT_TRUE(serving);
    log_.clear();
    EXPECT_FALSE(SqliteStore::Open(path_, {.Exclusive = true}));
    EXPECT_NE(log_.find("in use by another beamfield-server"), std::string::npos) << log_;
    // The operator's one-off commands share the file with the serving process.
    auto setter = SqliteStore::Open(path_);
    ASSERT_TRUE(setter);
    EXPECT_TRUE(setter->SetProperty("newsfeed", "{\"message\":\"hi\"}"));
    EXPECT_EQ(serving->GetProperty("newsfeed", nullptr), "{\"message\":\"hi\"}");
    // Ends the exclusive hold; without it the last open would be refused like the second one. The
    // setter is still open at that point, so a plain open does not stand in the way of an
    // exclusive one.
    serving.reset();
    EXPECT_TRUE(SqliteStore::Open(path_, {.Exclusive = true}));
}

TEST_F(StoreFileTest, TheServerRefusesToStartOnAnEmptyOrBusyStore) {
    std::ofstream(path_).close();
    testsupport::ServerProcess onEmpty(path_);
    EXPECT_EQ(onEmpty.Port(), 0);
    EXPECT_EQ(onEmpty.ExitCode(), 1);
    EXPECT_EQ(fs::file_size(path_), 0u) << "the refused file is left as it was";

    testsupport::ServerProcess first(path_, {"--init-store"});
    ASSERT_GT(first.Port(), 0);
    // The first process has to stay alive in this scope, as its hold on the file is what makes the
    // second one end with exit code 1.
    testsupport::ServerProcess second(path_);
    EXPECT_EQ(second.Port(), 0);
    EXPECT_EQ(second.ExitCode(), 1);
    // A property set beside the running server still goes through.
    testsupport::ServerProcess setter(path_, {"--set-property", "currentgameversion", "{\"currentgameversion\":25}"});
    EXPECT_EQ(setter.ExitCode(), 0);
    // Here 25 is a JSON string and not a number. Exit code 2 tells a refused value from a refused
    // start, which gives 1.
    testsupport::ServerProcess wrongType(path_, {"--set-property", "currentgameversion", "{\"currentgameversion\":\"25\"}"});
    EXPECT_EQ(wrongType.ExitCode(), 2);
}

}  // namespace
