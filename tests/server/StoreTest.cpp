#include <gtest/gtest.h>

#include <filesystem>

#include "server/ServerLog.h"
#include "server/store/Migrations.h"
#include "server/store/SqliteStore.h"

namespace {

namespace fs = std::filesystem;
using server::StoreResult;

class StoreTest : public ::testing::Test {
protected:
    StoreTest() : dir_(fs::temp_directory_path() / ("beamfield-store-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::create_directories(dir_);
        server::SetInfoLogging(false);
    }
    ~StoreTest() override {
        fs::remove_all(dir_);
        server::SetInfoLogging(true);
    }
    std::unique_ptr<server::SqliteStore> Open() { return server::SqliteStore::Open((dir_ / "server.db").string()); }
    static server::Store& Use(server::SqliteStore& store) { return store; }

    fs::path dir_;
};

TEST_F(StoreTest, MigratesOnceAndKeepsEverythingAcrossReopening) {
    std::string account = "0123456789abcdef01234567";
    {
        auto opened = Open();
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->SchemaVersion(), server::StoreMigrations().back().Number);
        server::Store& store = Use(*opened);
        ASSERT_EQ(store.CreateAccount({account, "Zaptortron4", std::nullopt, std::nullopt}), StoreResult::Ok);
        ASSERT_TRUE(store.AddDevice("devicehash", account));
        ASSERT_TRUE(store.SetAccountData(account, "controls", "{\"a\":1}"));
        ASSERT_TRUE(store.SetAccountData(account, "controls", "{\"a\":2}"));
        ASSERT_EQ(store.WriteRecord("lobby", "12345", account, "{}"), StoreResult::Ok);
    }
    auto reopened = Open();
    ASSERT_TRUE(reopened);
    server::Store& store = Use(*reopened);
    EXPECT_EQ(store.FindDevice("devicehash"), account);
    EXPECT_EQ(store.FindAccount(account)->DisplayName, "Zaptortron4");
    EXPECT_EQ(store.GetAccountData(account, "controls"), "{\"a\":2}");
    EXPECT_EQ(store.GetRecord("lobby", "12345")->Owner, account);
    EXPECT_EQ(store.GetProperty("currentgameversion"), "{\"currentgameversion\":24}");
}

TEST_F(StoreTest, OwnedRecordsKeepTheirFirstOwner) {
    auto opened = Open();
    server::Store& store = Use(*opened);
    for (const char* id : {"host", "other"}) store.CreateAccount({id, id, std::nullopt, std::nullopt});
    EXPECT_EQ(store.ClaimRecord("pendingmatch", "p1", "host"), StoreResult::Ok);
    EXPECT_EQ(store.ClaimRecord("pendingmatch", "p1", "other"), StoreResult::Conflict);
    EXPECT_EQ(store.WriteRecord("pendingmatch", "p1", "other", "x"), StoreResult::Conflict);
    EXPECT_FALSE(store.GetRecord("pendingmatch", "p1")->Data);
    EXPECT_EQ(store.WriteRecord("pendingmatch", "p1", "host", "y"), StoreResult::Ok);
    EXPECT_EQ(store.GetRecord("pendingmatch", "p1")->Data, "y");
    // Kinds are separate name spaces.
    EXPECT_EQ(store.WriteRecord("lobby", "p1", "other", "z"), StoreResult::Ok);
}

TEST_F(StoreTest, UserNamesAreUniqueAndSessionsExpire) {
    auto opened = Open();
    server::Store& store = Use(*opened);
    store.CreateAccount({"a", "A", std::nullopt, std::nullopt});
    store.CreateAccount({"b", "B", std::nullopt, std::nullopt});
    EXPECT_EQ(store.SetCredentials("a", "alice", "hash"), StoreResult::Ok);
    EXPECT_EQ(store.SetCredentials("b", "alice", "hash"), StoreResult::Conflict);
    EXPECT_EQ(store.FindAccountByUserName("alice")->Id, "a");
    ASSERT_TRUE(store.AddSession("s", "a", 100));
    EXPECT_EQ(store.FindSession("s", 99), "a");
    EXPECT_FALSE(store.FindSession("s", 100));
    bool failed = true;
    EXPECT_FALSE(store.FindAccount("missing", &failed));
    EXPECT_FALSE(failed);
}

TEST_F(StoreTest, AnUnusablePathFailsToOpen) {
    auto previous = server::SetLogSink([](server::LogLevel, std::string_view) {});
    EXPECT_FALSE(server::SqliteStore::Open((dir_ / "missing" / "folder" / "server.db").string()));
    server::SetLogSink(previous);
}

}  // namespace
