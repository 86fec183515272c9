// The remembered account, the default names, the word filter and the name screen.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "OnlineFixture.h"
#include "engine/Random.h"
#include "online/ChangeNamePW.h"
#include "online/CredentialsManager.h"
#include "online/DefaultNameGenerator.h"
#include "online/OwnerOnlyFile.h"
#include "online/badwords.h"

namespace onlinetest {
namespace {

// Gives each test an empty data folder and no remembered password, then undoes both. The data path
// and the password in memory are process-wide, so anything left behind would reach the next test.
class AccountsTest : public OnlineTest {
protected:
    AccountsTest() {
        // The process id keeps test processes that run at the same time out of each other's files.
        folder = ::testing::TempDir() + "accounts-" + std::to_string(::getpid());
        engine::Files::CreateDirectory(folder);
        engine::Files::SetPersistentDataPath(folder);
        engine::Files::DeleteFile(CredentialsManager::GetSaveFilePath());
        engine::Files::DeleteFile(CredentialsManager::AccountFilePath());
        CredentialsManager::ForgetPasswordInMemory();
    }
    ~AccountsTest() override {
        CredentialsManager::ForgetPasswordInMemory();
        engine::Files::ResetPathOverrides();
        // The overload with an error code doesn't throw when removal fails, which matters inside a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    static unsigned Mode(const std::string& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        // Keeps only the nine permission bits, dropping the file type, so the result compares
        // directly with 0600.
        return st.st_mode & 0777;
    }
    std::string folder;
};

TEST_F(AccountsTest, TheDeviceKeepsTheTokenInAnOwnerOnlyFileAndNeverThePassword) {
    EXPECT_FALSE(CredentialsManager::AreThereSavedCredentials());
    Credentials creds("ann", "hunter22secret");
    creds.Token = "tok-123";
    ASSERT_TRUE(CredentialsManager::SaveCredentials(creds));
    const std::string path = CredentialsManager::AccountFilePath();
    EXPECT_EQ(Mode(path), 0600u);
    // Searches the raw file rather than the loaded credentials, so a password stored under any key
    // in plain text would be found.
    const std::string text = engine::Files::ReadAllText(path).value_or("");
    EXPECT_EQ(text.find("hunter22secret"), std::string::npos);
    const auto back = CredentialsManager::GetSavedCredentials();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Username, "ann");
    EXPECT_EQ(back->Token, "tok-123");
    EXPECT_TRUE(back->Password.empty());
}

// The old format is a name line and a password line, here with Windows line ends that must not end
// up in either value.
TEST_F(AccountsTest, AnOldPlainCredentialsFileIsReadOnceAndReplaced) {
    ASSERT_TRUE(engine::Files::WriteAllText(CredentialsManager::GetSaveFilePath(), "bob\r\nold-password\r\n"));
    // Asking whether credentials exist is what triggers the conversion, so this call has to come
    // before the checks on the files.
    ASSERT_TRUE(CredentialsManager::AreThereSavedCredentials());
    EXPECT_FALSE(engine::Files::Exists(CredentialsManager::GetSaveFilePath())) << "the plain file is gone";
    EXPECT_EQ(engine::Files::ReadAllText(CredentialsManager::AccountFilePath()).value_or("").find("old-password"),
              std::string::npos);
    const auto creds = CredentialsManager::GetSavedCredentials();
    ASSERT_TRUE(creds);
    EXPECT_EQ(creds->Username, "bob");
    EXPECT_EQ(creds->Password, "old-password") << "kept in memory for this process's fallback login";

    // Two blank lines hold no name. The file is renamed with its content intact, and the account
    // converted above stays in force.
    ASSERT_TRUE(engine::Files::WriteAllText(CredentialsManager::GetSaveFilePath(), "\n\n"));
    CredentialsManager::AreThereSavedCredentials();
    EXPECT_EQ(CredentialsManager::GetSavedCredentials()->Username, "bob") << "an unusable old file is set aside";
    EXPECT_FALSE(engine::Files::Exists(CredentialsManager::GetSaveFilePath()));
    EXPECT_EQ(engine::Files::ReadAllText(CredentialsManager::GetSaveFilePath() + ".unreadable"), "\n\n");
}

// A full disk or anything else in the way of the new file: the old one is the device's identity.
TEST_F(AccountsTest, TheOldCredentialsFileIsKeptWhenTheNewOneCannotBeWritten) {
    const std::string legacy = CredentialsManager::GetSaveFilePath();
    ASSERT_TRUE(engine::Files::WriteAllText(legacy, "bob\nold-password\n"));
    // A folder at the account file's path makes the write fail on any machine, without needing a
    // full disk.
    ASSERT_TRUE(engine::Files::CreateDirectory(CredentialsManager::AccountFilePath()));
    // Must exist before the conversion is triggered, as it is what the log checks below read from.
    engine::LogCapture log;
    CredentialsManager::AreThereSavedCredentials();
    EXPECT_EQ(engine::Files::ReadAllText(legacy), "bob\nold-password\n");
    EXPECT_TRUE(log.Contains("Saving file FAILED: " + CredentialsManager::AccountFilePath() + " (is a folder)"));
    EXPECT_TRUE(log.Contains("The old credentials file " + legacy + " is kept", engine::LogLevel::Error));
}

TEST_F(AccountsTest, DefaultNamesRunFromOneToAHundred) {
    std::set<int> seen;
    // With a hundred equally likely numbers, 3000 draws miss a given one with a chance of about
    // 0.99^3000, below one in a billion, so both ends can be expected to turn up.
    for (int i = 0; i < 3000; ++i) {
        const std::string name = DefaultNameGenerator::GenerateName();
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. The prefix has ten letters, so the number begins at index 10.
        ASSERT_EQ(name.rfind("Zaptortron", 0), 0u);
        seen.insert(std::stoi(name.substr(10)));
    }
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 100);
    DefaultNameGenerator::PreExistingNameFromAnotherPlatform = "Elsewhere";
    EXPECT_EQ(DefaultNameGenerator::GenerateName(), "Elsewhere");
    // The name is static and would otherwise replace the generated names in later tests.
    DefaultNameGenerator::PreExistingNameFromAnotherPlatform.reset();
}

// Two devices started with the same seed draw the match's streams alike; what they must not
// share comes from each device's own source, so reseeding before every draw changes nothing.
TEST_F(AccountsTest, DefaultNamesAndPendingMatchIdsDoNotFollowTheMatchSeed) {
    backend->LogIn();
    std::set<std::string> names, pendingIds;
    for (int i = 0; i < 20; ++i) {
        // If the name came from the seeded stream, the same seed would give the same name in all
        // twenty rounds and the set would hold one entry.
        engine::Random::InitState(42);
        names.insert(DefaultNameGenerator::GenerateName());
        // Seeded again, so that the pending match id is also drawn from a known state, whatever
        // the name generator did in between.
        engine::Random::InitState(42);
        gsm().HostOrFindCustomMatch(true, nullptr, nullptr, "customonevone24", false, std::nullopt, std::nullopt);
        pendingIds.insert(backend->Requests.back().Fields["matchData"]["pendingmatchid"].get<std::string>());
    }
    // With only a hundred possible names repeats are likely, so more than one is all that can be
    // asked; the ids must differ in every round.
    EXPECT_GT(names.size(), 1u);
    EXPECT_EQ(pendingIds.size(), 20u);
}

// Stripping comes before the check: "a-s-s" passes as typed but becomes a refused word once the
// dashes go. Accented letters survive, and a name with nothing left gives no value.
TEST_F(AccountsTest, TheFilterChecksTheNameThatIsSent) {
    struct Case {
        const char* typed;
        std::optional<std::string> sent;
    };
    const Case cases[] = {
        {"Bob Smith!", "BobSmith"},
        {"Élodie 2", "Élodie2"},
        {"", std::nullopt},
        {"!!! ---", std::nullopt},
        {"xXSHITXx", std::nullopt},
        {"big ass", std::nullopt},
        {"ass9", "ass9"},
        {"a-s-s", std::nullopt},
        {"p_o_r_n", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ChangeNamePW::NameToSend(c.typed), c.sent) << c.typed;
    EXPECT_TRUE(badwords::IsThisBad("Tit"));
    EXPECT_FALSE(badwords::IsThisBad("title"));
}

TEST_F(AccountsTest, TheNameScreenSendsTheStrippedNameAndKeepsItOnSuccess) {
    backend->LogIn("Zaptortron7");
    engine::GameObject* screen = engine::CreateGameObject("ChangeName");
    auto* field = engine::CreateGameObject("Name")->AddComponent<engine::InputField>();
    // Kept inactive while the component is added, so that its Name field is set before the screen
    // wakes and uses it.
    screen->SetActive(false);
    auto* names = screen->AddComponent<ChangeNamePW>();
    names->Name = field;
    screen->SetActive(true);
    world.RunFrame();
    EXPECT_EQ(field->text(), "") << "a generated name is not shown";

    field->SetText("Bob Smith!");
    names->SaveNewCredsButtonPressed();
    EXPECT_EQ(backend->Last("changeUserDetails")->Fields["displayName"], "BobSmith");
    // The name changes on the server's answer, not on the button press, which is why the failed
    // attempt with "Carl" below leaves it alone.
    backend->AnswerOk("changeUserDetails");
    EXPECT_EQ(gsm().MyDisplayName, "BobSmith");

    field->SetText("Carl");
    names->SaveNewCredsButtonPressed();
    backend->AnswerError("changeUserDetails");
    EXPECT_EQ(gsm().MyDisplayName, "BobSmith") << "a failed change keeps the name";

    field->SetText("  ");
    names->SaveNewCredsButtonPressed();
    // The two requests are those for "BobSmith" and "Carl"; the blank name added none.
    EXPECT_EQ(backend->Count("changeUserDetails"), 2) << "an empty name is never sent";
}

}  // namespace
}  // namespace onlinetest
