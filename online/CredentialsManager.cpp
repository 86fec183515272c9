/*
 * Keeps the account as a small JSON file and moves an older plain file into that form on the way.
 * Both AreThereSavedCredentials and GetSavedCredentials run the move first, so callers see the
 * account whichever form was on disk. A password from the old file lives only in Remembered, and
 * GetSavedCredentials adds it to the result just while the saved account has no token. Saving a
 * different user name drops it.
 */
#include "online/CredentialsManager.h"

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "online/OwnerOnlyFile.h"

namespace {

// The legacy password, for this process only.
std::optional<Credentials>& Remembered() {
    static std::optional<Credentials> remembered;
    return remembered;
}

constexpr std::size_t MaxFieldLength = 256;

// Splits at the first line break and accepts both line endings: "bob\r\nsecret\r\n" gives "bob"
// and "secret". Text without a line break is taken as a user name with an empty password, which is
// accepted; an empty user name is not.
std::optional<Credentials> ParseLegacy(const std::string& text) {
    const std::size_t end = text.find('\n');
    Credentials creds;
    creds.Username = text.substr(0, end);
    if (end != std::string::npos) {
        creds.Password = text.substr(end + 1);
        const std::size_t lineEnd = creds.Password.find_first_of("\r\n");
        if (lineEnd != std::string::npos) creds.Password.resize(lineEnd);
    }
    // The split at '\n' leaves the '\r' of a Windows line ending on the user name.
    if (!creds.Username.empty() && creds.Username.back() == '\r') creds.Username.pop_back();
    if (creds.Username.empty() || creds.Username.size() > MaxFieldLength || creds.Password.size() > MaxFieldLength) {
        engine::Log::Warning("The old credentials file is not two lines of a user name and a password; kept aside");
        return std::nullopt;
    }
    return creds;
}

// Moves a legacy file into the token form (without a token until the next login). The old file
// is deleted only once the new one is safely written: it may be the device's only identity.
void ReplaceLegacy() {
    const std::string legacy = CredentialsManager::GetSaveFilePath();
    if (!engine::Files::Exists(legacy)) return;
    const std::optional<std::string> text = engine::Files::ReadAllText(legacy);
    // A file that exists but cannot be read stays in place, so the next call tries again.
    if (!text) return;
    const std::optional<Credentials> creds = ParseLegacy(*text);
    if (!creds) {
        // Kept aside rather than read again at every start.
        engine::Files::SetAside(legacy, ".unreadable");
        return;
    }
    if (!CredentialsManager::SaveCredentials(*creds)) {
        engine::Log::Error("The old credentials file " + legacy + " is kept: it could not be moved to " +
                           CredentialsManager::AccountFilePath());
        return;
    }
    // Set only after the save has succeeded; until then the old file remains the source of the
    // password.
    Remembered() = creds;
    if (!engine::Files::DeleteFile(legacy)) engine::Log::Error("Deleting the old credentials file FAILED: " + legacy);
}

}  // namespace

std::string CredentialsManager::GetSaveFilePath() {
    return engine::Files::Join(engine::Files::PersistentDataPath(), "creds");
}

std::string CredentialsManager::AccountFilePath() {
    return engine::Files::Join(engine::Files::PersistentDataPath(), "account");
}

bool CredentialsManager::AreThereSavedCredentials() {
    // Without this step first, a device that has only the old file would report no saved account.
    ReplaceLegacy();
    return engine::Files::Exists(AccountFilePath());
}

std::optional<Credentials> CredentialsManager::GetSavedCredentials() {
    ReplaceLegacy();
    const std::optional<std::string> text = OwnerOnlyFile::Read(AccountFilePath());
    if (!text) return std::nullopt;
    const std::optional<engine::Json> json = engine::ParseJson(*text, "account file");
    // The user name is required, while a missing or non-text token just leaves Token empty, which
    // means that no login has supplied one yet.
    if (!json || !json->is_object() || !json->contains("username") || !(*json)["username"].is_string()) {
        engine::Log::Warning("The saved account file is unreadable; ignored");
        return std::nullopt;
    }
    Credentials creds;
    creds.Username = (*json)["username"].get<std::string>();
    if (json->contains("token") && (*json)["token"].is_string()) creds.Token = (*json)["token"].get<std::string>();
    // The names must match, so that one account's password is never handed out with another's user
    // name. Once a token is saved, it is used instead of the password.
    if (Remembered() && Remembered()->Username == creds.Username && creds.Token.empty())
        creds.Password = Remembered()->Password;
    return creds;
}

bool CredentialsManager::SaveCredentials(const Credentials& creds) {
    const engine::Json json = {{"username", creds.Username}, {"token", creds.Token}};
    // Saving the same user name keeps the remembered password, even when the new record carries a
    // token.
    if (Remembered() && Remembered()->Username != creds.Username) Remembered().reset();
    engine::Files::CreateDirectory(engine::Files::PersistentDataPath());
    // The result matters to ReplaceLegacy, which deletes the old file only when this returns true.
    return OwnerOnlyFile::Write(AccountFilePath(), engine::DumpJson(json));
}

void CredentialsManager::ForgetPasswordInMemory() {
    Remembered().reset();
}
