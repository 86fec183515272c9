#pragma once
// The name screen: shows the account's display name (unless it is a generated one) once logged
// in, and sends a new one that passes the word filter, stripped to letters and digits. The filter
// runs on the typed text and on the name that is sent; an empty name is refused.

#include <functional>
#include <optional>
#include <string>

#include "core/services/FrontEndServices.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"
#include "engine/UISelectables.h"

class ChangeNamePW : public engine::Component {
public:
    engine::Handle<engine::InputField> Name;
    engine::Handle<engine::GameObject> MessagePanel;
    engine::Handle<engine::Text> Message;
    engine::Handle<engine::GameObject> Fields, ChangeButton, BackButton;
    bool back = false;
    // Opens a menu of the menu scene; set by the menu builder.
    std::function<void(Menus)> GotoMenu;

    void FillInCurrentCredentials();
    void SaveNewCredsButtonPressed();
    void SaveCredsResponse(const std::optional<std::string>& response, const std::string& sent);
    void DisplayMessage(const std::string& msg);
    void ResetMenu();
    void BackButtonPressed();

    // The name that would be sent for that typed text; none when it is refused.
    static std::optional<std::string> NameToSend(const std::string& typed);

protected:
    void Start() override;

private:
    engine::Routine FillInWhenLoggedOn();
    engine::Routine LeaveNextFrame();
};
