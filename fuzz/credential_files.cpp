// The credential files on the device: the first byte picks the file, the rest is its content. 0:
// the old two-line file of a name and a password, else the account file. Whatever they hold, the
// password never reaches the account file, and an old file is gone only once the account file
// holds its name.
#include <filesystem>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"
#include "online/CredentialsManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    fuzz::ScratchFolder();
    engine::LogCapture quiet;
    std::error_code ignored;
    std::filesystem::remove_all(engine::Files::PersistentDataPath(), ignored);
    CredentialsManager::ForgetPasswordInMemory();
    const bool legacy = data[0] == 0;
    const std::string file = legacy ? CredentialsManager::GetSaveFilePath() : CredentialsManager::AccountFilePath();
    if (!engine::Files::WriteAllBytes(file, {data + 1, size - 1})) return 0;

    const bool saved = CredentialsManager::AreThereSavedCredentials();
    const std::optional<Credentials> creds = CredentialsManager::GetSavedCredentials();
    if (!legacy || !creds) return 0;
    fuzz::Check(saved, "credentials that read are saved credentials");
    fuzz::Check(!engine::Files::Exists(CredentialsManager::GetSaveFilePath()), "a moved old file is gone");
    // The account file holds the name and an empty token, nothing else.
    const std::optional<engine::Json> account =
        engine::ParseJson(engine::Files::ReadAllText(CredentialsManager::AccountFilePath()).value_or(""), "account");
    fuzz::Check(account && account->is_object() && account->size() == 2 &&
                    account->value("token", std::string("x")).empty(),
                "the password never reaches the account file");
    return 0;
}
