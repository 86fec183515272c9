// The store's behaviour, the same on the embedded SQLite file and on a PostgreSQL server.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "server/ServerLog.h"
#include "server/store/Migrations.h"
#include "server/store/OpenStore.h"
#include "support/PostgresServer.h"

namespace {

namespace fs = std::filesystem;
using server::StoreResult;
using testsupport::PostgresServer;

enum class StoreKind { Sqlite, Postgres };

// Becomes the last part of the test's name, as in
// MigratesOnceAndKeepsEverythingAcrossReopening/Sqlite. GoogleTest takes only letters, digits and
// underscores here.
std::string KindName(const ::testing::TestParamInfo<StoreKind>& info) {
    return info.param == StoreKind::Sqlite ? "Sqlite" : "Postgres";
}

// Runs each test once per kind of database. SetUp puts a file path or a connection string into
// database_, and each Open uses that same value, so a second Open in one test reaches the data the
// first one wrote.
class StoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    // One PostgreSQL server for the suite (initdb is the slow part); a new database per test.
    static void SetUpTestSuite() {
        // Without PostgreSQL's binaries the pointer stays null; SetUp then skips the Postgres
        // cases and the SQLite ones still run.
        if (!PostgresServer::BinariesFolder().empty()) postgres_ = new PostgresServer;
    }
    static void TearDownTestSuite() {
        delete postgres_;
        // PostgresStoreTest inherits these functions and shares this pointer, so it must not be
        // left pointing at the deleted server when the next suite starts.
        postgres_ = nullptr;
    }

    StoreTest() : dir_(fs::temp_directory_path() / ("beamfield-store-" + std::to_string(::getpid()) + "-" + TestName())) {
        fs::create_directories(dir_);
        server::SetInfoLogging(false);
    }
    ~StoreTest() override {
        fs::remove_all(dir_);
        server::SetInfoLogging(true);
    }

    // This work belongs in SetUp because the skip and the fatal assertions return from the
    // function, and GoogleTest then leaves out the test body. A constructor could not stop the
    // test that way.
    void SetUp() override {
        if (GetParam() == StoreKind::Sqlite) {
            database_ = (dir_ / "server.db").string();
            return;
        }
        if (!postgres_) GTEST_SKIP() << PostgresServer::MissingReason();
        ASSERT_TRUE(postgres_->Ready()) << "the test's PostgreSQL server did not start";
        // The count runs on for the whole process, giving store_1, store_2 and so on, so no two
        // tests share rows on the suite's one server.
        static int databases = 0;
        const std::string name = "store_" + std::to_string(++databases);
        ASSERT_TRUE(postgres_->CreateDatabase(name));
        database_ = postgres_->ConnectionString(name);
    }

    std::unique_ptr<server::Store> Open() { return server::OpenStore({.Database = database_}); }

    // A parameterised test's name holds a slash, as in "Name/Sqlite". Left in, it would make a
    // nested folder, and removing dir_ would delete the inner one and leave its parent behind.
    static std::string TestName() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '-';
        return name;
    }

    static PostgresServer* postgres_;
    fs::path dir_;
    std::string database_;
};

PostgresServer* StoreTest::postgres_ = nullptr;

TEST_P(StoreTest, MigratesOnceAndKeepsEverythingAcrossReopening) {
    std::string account = "0123456789abcdef01234567";
    // Values are bound, never spliced into SQL: quotes and statement text are kept as they are.
    const std::string awkward = "O'Brien\"); DROP TABLE accounts; --";
    {
        // The first store lives in an inner block, so it is closed before the database is opened
        // again below.
        auto store = Open();
        ASSERT_TRUE(store);
        EXPECT_EQ(store->SchemaVersion(), server::StoreMigrations().back().Number);
        ASSERT_EQ(store->CreateDeviceAccount({account, awkward, std::nullopt, std::nullopt}, "devicehash"),
                  StoreResult::Ok);
        ASSERT_TRUE(store->SetAccountData(account, "controls", "{\"a\":1}"));
        // A second write under the same key replaces the first, so the reopened store must give 2
        // and not 1.
        ASSERT_TRUE(store->SetAccountData(account, "controls", "{\"a\":2}"));
        ASSERT_EQ(store->WriteRecord("lobby", "12345", account, "{}"), StoreResult::Ok);
        ASSERT_TRUE(store->LogMatch("m1", "autoMatch1v1", "[]", 5));
    }
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->SchemaVersion(), server::StoreMigrations().back().Number);
    EXPECT_EQ(store->FindDevice("devicehash"), account);
    EXPECT_EQ(store->FindAccount(account)->DisplayName, awkward);
    EXPECT_EQ(store->GetAccountData(account, "controls"), "{\"a\":2}");
    EXPECT_EQ(store->GetRecord("lobby", "12345")->Owner, account);
    // Nothing in this test sets the property, so the value has to come from setting up the store
    // itself.
    EXPECT_EQ(store->GetProperty("currentgameversion"), "{\"currentgameversion\":24}");
}

TEST_P(StoreTest, ANewDeviceAccountIsWrittenWholeOrNotAtAll) {
    auto store = Open();
    ASSERT_TRUE(store);
    ASSERT_EQ(store->CreateDeviceAccount({"first", "First", std::nullopt, std::nullopt}, "device"), StoreResult::Ok);
    // The device is taken: the second account must not be left behind without one.
    EXPECT_EQ(store->CreateDeviceAccount({"second", "Second", std::nullopt, std::nullopt}, "device"),
              StoreResult::Conflict);
    // Starts as true so that the check below proves the call cleared it: the account is missing,
    // and the lookup itself did not fail.
    bool failed = true;
    EXPECT_FALSE(store->FindAccount("second", &failed));
    EXPECT_FALSE(failed);
    EXPECT_EQ(store->FindDevice("device"), "first");
    // The reverse case: the account id is taken and the device is free. The refused call must not
    // leave "other" tied to the existing account.
    EXPECT_EQ(store->CreateDeviceAccount({"first", "Again", std::nullopt, std::nullopt}, "other"), StoreResult::Conflict);
    EXPECT_FALSE(store->FindDevice("other"));
}

TEST_P(StoreTest, OwnedRecordsKeepTheirFirstOwner) {
    auto store = Open();
    ASSERT_TRUE(store);
    for (const char* id : {"host", "other"}) store->CreateAccount({id, id, std::nullopt, std::nullopt});
    EXPECT_EQ(store->ClaimRecord("pendingmatch", "p1", "host"), StoreResult::Ok);
    EXPECT_EQ(store->ClaimRecord("pendingmatch", "p1", "other"), StoreResult::Conflict);
    EXPECT_EQ(store->WriteRecord("pendingmatch", "p1", "other", "x"), StoreResult::Conflict);
    // A claim makes a record with an owner and no data, and the refused write of "x" must not have
    // filled it in.
    EXPECT_FALSE(store->GetRecord("pendingmatch", "p1")->Data);
    EXPECT_EQ(store->WriteRecord("pendingmatch", "p1", "host", "y"), StoreResult::Ok);
    EXPECT_EQ(store->GetRecord("pendingmatch", "p1")->Data, "y");
    // Kinds are separate name spaces.
    EXPECT_EQ(store->WriteRecord("lobby", "p1", "other", "z"), StoreResult::Ok);
}

TEST_P(StoreTest, UserNamesAreUniqueAndSessionsExpire) {
    auto store = Open();
    ASSERT_TRUE(store);
    store->CreateAccount({"a", "A", std::nullopt, std::nullopt});
    store->CreateAccount({"b", "B", std::nullopt, std::nullopt});
    EXPECT_EQ(store->SetCredentials("a", "alice", "hash"), StoreResult::Ok);
    EXPECT_EQ(store->SetCredentials("b", "alice", "hash"), StoreResult::Conflict);
    EXPECT_EQ(store->FindAccountByUserName("alice")->Id, "a");
    // Seconds past 2038 fit.
    const std::int64_t later = 4'000'000'000;
    // 4'000'000'000 is above 2'147'483'647, the largest signed 32-bit number, so a narrower column
    // or conversion would spoil the time.
    ASSERT_TRUE(store->AddSession("s", "a", later));
    EXPECT_EQ(store->FindSession("s", later - 1), "a");
    // The expiry second itself is already too late: the session is good at later - 1 and gone at
    // later.
    EXPECT_FALSE(store->FindSession("s", later));
    ASSERT_TRUE(store->RemoveExpiredSessions(later));
    // At time 0 the session would still be valid, so finding nothing shows that the row was
    // deleted and not merely passed over as expired.
    EXPECT_FALSE(store->FindSession("s", 0));
    bool failed = true;
    EXPECT_FALSE(store->FindAccount("missing", &failed));
    EXPECT_FALSE(failed);
}

TEST_P(StoreTest, AnUnreachableStoreFailsToOpen) {
    auto previous = server::SetLogSink([](server::LogLevel, std::string_view) {});
    // Both kinds point into places that do not exist: a file in a missing folder, and a missing
    // socket folder, since libpq reads a host that begins with a slash as the folder of a Unix
    // socket.
    const std::string unreachable = GetParam() == StoreKind::Sqlite
                                        ? (dir_ / "missing" / "folder" / "server.db").string()
                                        : "postgresql://beamfield@/store?host=" + (dir_ / "no-server").string();
    EXPECT_FALSE(server::OpenStore({.Database = unreachable}));
    server::SetLogSink(previous);
}

INSTANTIATE_TEST_SUITE_P(BothStores, StoreTest, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres), KindName);

// What only a database server shared by several processes has to get right.
class PostgresStoreTest : public StoreTest {};

TEST_P(PostgresStoreTest, FrontsStartingTogetherMigrateOnce) {
    std::atomic<int> opened = 0;
    std::vector<std::thread> fronts;
    for (int i = 0; i < 4; ++i)
        fronts.emplace_back([&] {
            // Each thread opens its own store on the same new database. Only a store that opened
            // and sees the newest schema is counted, and the count is atomic because the threads
            // raise it together.
            if (auto store = Open(); store && store->SchemaVersion() == server::StoreMigrations().back().Number) ++opened;
        });
    for (auto& front : fronts) front.join();
    EXPECT_EQ(opened, 4);
}

TEST_P(PostgresStoreTest, CallsFailWhileTheDatabaseIsDownAndWorkAgainAfter) {
    auto store = Open();
    ASSERT_TRUE(store);
    ASSERT_EQ(store->CreateAccount({"kept", "Kept", std::nullopt, std::nullopt}), StoreResult::Ok);
    auto previous = server::SetLogSink([](server::LogLevel, std::string_view) {});
    ASSERT_TRUE(postgres_->Stop());
    // Starts as false, the other way round from the tests above, so that true can only come from
    // the call.
    bool failed = false;
    EXPECT_FALSE(store->FindAccount("kept", &failed));
    EXPECT_TRUE(failed) << "a lost database is a failure, not a missing account";
    // The result must be Failed and not Conflict, as a caller would take a conflict to mean that
    // the id is in use.
    EXPECT_EQ(store->CreateAccount({"during", "During", std::nullopt, std::nullopt}), StoreResult::Failed);
    ASSERT_TRUE(postgres_->Start());
    server::SetLogSink(previous);
    // The store reconnects by itself (at most once a second).
    std::optional<server::Account> found;
    // Up to 50 tries with 0.1 s between them give about five seconds, room for several reconnects
    // at one a second. The loop ends at the first success.
    for (int attempt = 0; attempt < 50 && !found; ++attempt) {
        // With no failure flag passed, a database still out of reach and a missing account look
        // alike here; both just lead to another try.
        found = store->FindAccount("kept", nullptr);
        if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(store->CreateAccount({"after", "After", std::nullopt, std::nullopt}), StoreResult::Ok);
}

INSTANTIATE_TEST_SUITE_P(DatabaseServer, PostgresStoreTest, ::testing::Values(StoreKind::Postgres), KindName);

}  // namespace
