#pragma once
// The account screen: shows the account remembered on this device and logs into another one by
// user name and password, saying so while a busy server has the login wait. On success the new account's user name and token are remembered and
// the screen reopens after 1.5 s; on failure the error shows for 1.5 s, then the previous account
// is logged in again (when one is remembered) and the screen reopens.

#include <functional>
#include <optional>
#include <string>

#include "core/services/FrontEndServices.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"
#include "engine/UISelectables.h"
#include "online/BackendTypes.h"

class SwapAccount : public engine::Component {
public:
    static constexpr float MessageTime = 1.5f;

    engine::Handle<engine::GameObject> AllButMessage, Message;
    engine::Handle<engine::Text> MessageText;
    engine::Handle<engine::InputField> ExistingUsername, ExistingPassword, NewUsername, NewPassword;
    std::optional<Credentials> currentCreds;
    Credentials newCreds;
    // Opens a menu of the menu scene; set by the menu builder.
    std::function<void(Menus)> GotoMenu;

    void SwapButtonPressed();
    void ShowMessage(bool doshow, const std::optional<std::string>& msg);
    void AttemptDone(const std::optional<std::string>& error);
    void Success();
    void Failed(const std::string& error);
    void AttemptTwo();
    void AttemptTwoDone(const std::optional<std::string>& error);
    void ReloadScene();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine AfterMessage(bool succeeded);

    bool loggingIn_ = false;
    bool showingBusy_ = false;
};
