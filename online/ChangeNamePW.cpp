/*
 * Fills the name field once the login is done and sends a changed name through MyGSManager. The
 * name is first filtered and stripped by NameToSend, and the manager's copy of the display name
 * changes only after the server has accepted it. Leaving the screen goes through a one-frame
 * routine, guarded by a flag.
 */
#include "online/ChangeNamePW.h"

#include "core/Constants.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "online/MyGSManager.h"
#include "online/badwords.h"

void ChangeNamePW::Start() {
    StartRoutine(FillInWhenLoggedOn());
}

// Checks once a frame, because both the manager and the login may come later than this screen.
engine::Routine ChangeNamePW::FillInWhenLoggedOn() {
    while (!MyGSManager::Instance || !MyGSManager::Instance->IamLoggedOn) co_await engine::NextFrame();
    FillInCurrentCredentials();
}

void ChangeNamePW::FillInCurrentCredentials() {
    const std::optional<std::string>& name = MyGSManager::Instance ? MyGSManager::Instance->MyDisplayName : std::nullopt;
    // The default name is looked for anywhere in the text, so "Zaptortron42" leaves the field as
    // it is.
    if (!name || name->find(Constants::DefaultName) != std::string::npos || !Name) return;
    Name->SetText(*name);
}

std::optional<std::string> ChangeNamePW::NameToSend(const std::string& typed) {
    if (badwords::IsThisBad(typed)) return std::nullopt;
    std::string stripped = NameText::LettersAndDigits(typed);
    // Stripping can join letters that were apart: "b.a.d" passes the first check as typed but
    // becomes "bad" here.
    if (stripped.empty() || badwords::IsThisBad(stripped)) return std::nullopt;
    return stripped;
}

void ChangeNamePW::SaveNewCredsButtonPressed() {
    if (!Name || !MyGSManager::Instance) return;
    const std::optional<std::string> name = NameToSend(Name->text());
    if (!name) return;  // the field keeps the text
    const engine::Handle<ChangeNamePW> self(this);
    // The callback keeps its own copy of the name, so typing on while the request runs does not
    // change what is stored on success.
    const std::string sent = *name;
    MyGSManager::Instance->SetPlayerInfo(sent, [self, sent](const std::optional<std::string>& response) {
        if (self) self->SaveCredsResponse(response, sent);
    });
}

void ChangeNamePW::SaveCredsResponse(const std::optional<std::string>& response, const std::string& sent) {
    // A value here means failure; success arrives as an empty optional.
    if (response) {
        engine::Log::Warning("Changing the display name failed");
        return;
    }
    if (MyGSManager::Instance) MyGSManager::Instance->MyDisplayName = sent;
}

void ChangeNamePW::DisplayMessage(const std::string& msg) {
    if (Message) Message->text = msg;
    if (MessagePanel) MessagePanel->SetActive(true);
}

void ChangeNamePW::ResetMenu() {
    if (GotoMenu) GotoMenu(Menus::ChangeName);
}

void ChangeNamePW::BackButtonPressed() {
    // Nothing here sets the flag back, so further presses cannot start a second routine.
    if (back) return;
    back = true;
    for (auto* object : {Fields.get(), ChangeButton.get(), BackButton.get()})
        if (object) object->SetActive(false);
    StartRoutine(LeaveNextFrame());
}

engine::Routine ChangeNamePW::LeaveNextFrame() {
    co_await engine::NextFrame();
    if (GotoMenu) GotoMenu(Menus::Options);
}
