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

std::optional<Credentials> ReadLegacy(const std::string& path) {
    const std::optional<std::string> text = engine::Files::ReadAllText(path);
    if (!text) return std::nullopt;
    const std::size_t end = text->find('\n');
    Credentials creds;
    creds.Username = text->substr(0, end);
    if (end != std::string::npos) {
        creds.Password = text->substr(end + 1);
        const std::size_t lineEnd = creds.Password.find_first_of("\r\n");
        if (lineEnd != std::string::npos) creds.Password.resize(lineEnd);
    }
    if (!creds.Username.empty() && creds.Username.back() == '\r') creds.Username.pop_back();
    if (creds.Username.empty() || creds.Username.size() > MaxFieldLength || creds.Password.size() > MaxFieldLength) {
        engine::Log::Warning("The old credentials file is not two lines of a user name and a password; ignored");
        return std::nullopt;
    }
    return creds;
}

// Moves a legacy file into the token form (without a token until the next login).
void ReplaceLegacy() {
    const std::string legacy = CredentialsManager::GetSaveFilePath();
    if (!engine::Files::Exists(legacy)) return;
    std::optional<Credentials> creds = ReadLegacy(legacy);
    if (creds && CredentialsManager::SaveCredentials(*creds)) Remembered() = creds;
    if (!engine::Files::DeleteFile(legacy)) engine::Log::Error("Deleting the old credentials file FAILED");
}

}  // namespace

std::string CredentialsManager::GetSaveFilePath() {
    return engine::Files::Join(engine::Files::PersistentDataPath(), "creds");
}

std::string CredentialsManager::AccountFilePath() {
    return engine::Files::Join(engine::Files::PersistentDataPath(), "account");
}

bool CredentialsManager::AreThereSavedCredentials() {
    ReplaceLegacy();
    return engine::Files::Exists(AccountFilePath());
}

std::optional<Credentials> CredentialsManager::GetSavedCredentials() {
    ReplaceLegacy();
    const std::optional<std::string> text = OwnerOnlyFile::Read(AccountFilePath());
    if (!text) return std::nullopt;
    const std::optional<engine::Json> json = engine::ParseJson(*text, "account file");
    if (!json || !json->is_object() || !json->contains("username") || !(*json)["username"].is_string()) {
        engine::Log::Warning("The saved account file is unreadable; ignored");
        return std::nullopt;
    }
    Credentials creds;
    creds.Username = (*json)["username"].get<std::string>();
    if (json->contains("token") && (*json)["token"].is_string()) creds.Token = (*json)["token"].get<std::string>();
    if (Remembered() && Remembered()->Username == creds.Username && creds.Token.empty())
        creds.Password = Remembered()->Password;
    return creds;
}

bool CredentialsManager::SaveCredentials(const Credentials& creds) {
    const engine::Json json = {{"username", creds.Username}, {"token", creds.Token}};
    if (Remembered() && Remembered()->Username != creds.Username) Remembered().reset();
    engine::Files::CreateDirectory(engine::Files::PersistentDataPath());
    return OwnerOnlyFile::Write(AccountFilePath(), engine::DumpJson(json));
}

void CredentialsManager::ForgetPasswordInMemory() {
    Remembered().reset();
}
