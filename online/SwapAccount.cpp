/*
 * Logs out and into the account typed in, and falls back to the remembered one if that fails.
 * SwapButtonPressed starts the login; its callbacks put the token into newCreds and bring the
 * outcome to AttemptDone, where Success or Failed shows the result and starts AfterMessage. That
 * routine waits, then reopens the screen or, after a failure, runs AttemptTwo. Meanwhile Update
 * swaps the busy-server message in and out while loggingIn_ is set.
 */
#include "online/SwapAccount.h"

#include "core/Constants.h"
#include "engine/GameObject.h"
#include "online/CredentialsManager.h"
#include "online/MyGSManager.h"

namespace {

// A password field shows as many dots as the password had; the token form keeps none.
constexpr const char* MaskedPassword = "********";

}  // namespace

void SwapAccount::Start() {
    if (!CredentialsManager::AreThereSavedCredentials()) return;
    currentCreds = CredentialsManager::GetSavedCredentials();
    if (!currentCreds) return;
    if (ExistingUsername) ExistingUsername->SetText(currentCreds->Username);
    if (ExistingPassword) ExistingPassword->SetText(MaskedPassword);
}

void SwapAccount::Update() {
    const bool busy = loggingIn_ && MyGSManager::Instance && MyGSManager::Instance->LoginWaitsForBusyServer();
    // Acts only on a change, so a message set elsewhere is not overwritten every frame.
    if (busy == showingBusy_) return;
    showingBusy_ = busy;
    ShowMessage(true, busy ? std::optional(Constants::GetRandomString(RandomStrings::ServerBusyTryingAgain)) : std::nullopt);
}

void SwapAccount::SwapButtonPressed() {
    ShowMessage(true, std::nullopt);
    loggingIn_ = true;
    newCreds = Credentials(NewUsername ? NewUsername->text() : "", NewPassword ? NewPassword->text() : "");
    if (NewPassword) NewPassword->SetText("");
    if (!MyGSManager::Instance) return AttemptDone(std::string("offline"));
    // The replies can come after this screen is gone; the handle then tests false and they do
    // nothing.
    const engine::Handle<SwapAccount> self(this);
    MyGSManager::Instance->LogoutAndLogin(
        newCreds,
        [self](const std::optional<std::string>& error) {
            if (self) self->AttemptDone(error);
        },
        [self](const std::string& token) {
            if (self) self->newCreds.Token = token;
        });
}

void SwapAccount::ShowMessage(bool doshow, const std::optional<std::string>& msg) {
    if (AllButMessage) AllButMessage->SetActive(!doshow);
    if (Message) Message->SetActive(doshow && msg);
    if (MessageText) MessageText->text = msg.value_or("");
}

void SwapAccount::AttemptDone(const std::optional<std::string>& error) {
    // Dropping both flags together makes the next Update see no change, so it leaves the result
    // message standing.
    loggingIn_ = showingBusy_ = false;
    if (!error) return Success();
    Failed(*error);
}

void SwapAccount::Success() {
    ShowMessage(true, Constants::GetRandomString(RandomStrings::Success));
    // Cleared before saving, so that the user name and the token are stored but not the password.
    newCreds.Password.clear();
    CredentialsManager::SaveCredentials(newCreds);
    StartRoutine(AfterMessage(true));
}

void SwapAccount::Failed(const std::string& error) {
    newCreds.Password.clear();
    ShowMessage(true, Constants::GetRandomString(RandomStrings::Failed) + "\n" + error);
    StartRoutine(AfterMessage(false));
}

engine::Routine SwapAccount::AfterMessage(bool succeeded) {
    co_await engine::WaitRealSeconds(MessageTime);
    if (succeeded)
        ReloadScene();
    else
        AttemptTwo();
}

void SwapAccount::AttemptTwo() {
    if (!currentCreds || !MyGSManager::Instance) return ReloadScene();
    const engine::Handle<SwapAccount> self(this);
    // Copied so that the token callback needs no screen: a renewed token is saved even when the
    // component is gone.
    const std::string username = currentCreds->Username;
    loggingIn_ = true;
    MyGSManager::Instance->UserNameAndPasswordLogin(
        *currentCreds,
        [self](const std::optional<std::string>& error) {
            if (self) self->AttemptTwoDone(error);
        },
        [username](const std::string& token) {
            Credentials renewed;
            renewed.Username = username;
            renewed.Token = token;
            CredentialsManager::SaveCredentials(renewed);
        });
}

// The screen reopens whether or not the previous account got back in.
void SwapAccount::AttemptTwoDone(const std::optional<std::string>&) {
    loggingIn_ = showingBusy_ = false;
    ReloadScene();
}

void SwapAccount::ReloadScene() {
    if (GotoMenu) GotoMenu(Menus::SwapAccount);
}
