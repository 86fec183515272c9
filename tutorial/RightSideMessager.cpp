/*
 * Shows the missions' messages and lets a script wait for them to be read. DisplayMessage creates
 * a message, whose Init fits the panel and hooks player 1's build; the dismissal runs
 * MessageDismissed, then WaitToCallBack, whose callback reaches MsgRead and clears the flag
 * DisplayMessage polls. Permanent messages skip that chain: they are remembered in the Instance's
 * LastMessage until DeletePermanentMessage destroys them.
 */
#include "tutorial/RightSideMessager.h"

#include <algorithm>

#include "arena/Block.h"
#include "arena/build/Build.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "match/Player.h"

namespace {

const Prefabs* Templates() { return Refs::Ref ? Refs::Ref->_Prefabs.get() : nullptr; }

}  // namespace

void RightSideOfScreenMessage::FitToText() {
    engine::Text* text = Message.get();
    engine::UIRect* panel = Panel.get();
    auto* label = text ? text->GetComponent<engine::UIRect>() : nullptr;
    if (!text || !panel || !label) return;
    // Wrapping comes before counting, as the height is worked out from the line breaks it puts in.
    text->text = engine::WrapText(text->text, text->fontSize, label->size.x);
    const float lines = float(std::count(text->text.begin(), text->text.end(), '\n') + 1);
    const float textHeight = lines * engine::TextLineHeight(text->fontSize);
    // The panel only grows. With three lines of height 30, the text needs 90 + 14 + 34 = 138, so a
    // panel of 100 becomes 138 while one of 200 stays as it is.
    const float height = std::max(panel->size.y, textHeight + TextMarginTop + TextMarginBottom);
    engine::Vector3 centre = panel->transform().position();
    // Grown about its centre, but never past the canvas's top or bottom edge.
    const float canvas = float(engine::Screen::height());
    // The inner min and max keep the lower bound from passing the upper one, which std::clamp
    // requires. A panel 800 high on a canvas of 600 gets 300 for both bounds and is centred.
    centre.y = std::clamp(centre.y, std::min(height / 2, canvas / 2), std::max(canvas - height / 2, canvas / 2));
    panel->size.y = height;
    panel->transform().SetPosition(centre);
    const float top = centre.y + height / 2;
    // The label takes what the margins leave, and its centre is measured down from the panel's new
    // top, so both depend on the height and centre settled above.
    label->size.y = height - TextMarginTop - TextMarginBottom;
    label->transform().SetPosition({centre.x, top - TextMarginTop - label->size.y / 2, 0});
    if (engine::GameObject* hint = TapToDismiss.get())
        hint->transform().SetPosition({centre.x, centre.y - height / 2 + TextMarginBottom / 2, 0});
}

void RightSideOfScreenMessage::Init(const std::string& msg, EmptyCallback callback, bool permo) {
    permanent = permo;
    if (Message) Message->text = msg;
    FitToText();
    // A permanent message returns before the hook below, so it never takes player 1's action
    // press, and the callback passed in is not kept.
    if (permo) {
        if (TapToDismiss) TapToDismiss->SetActive(false);
        return;
    }
    imDoneCallback = std::move(callback);
    Player* one = Refs::Ref ? Refs::Ref->GetPlayer<Player>(1) : nullptr;
    if (Build* build = one ? one->_Build.get() : nullptr) {
        // The build may outlive this message, so it holds a handle and not a bare pointer; a press
        // after the message is gone does nothing.
        build->TuteMessageCallback = [self = engine::Handle<RightSideOfScreenMessage>(this)] {
            if (self) self->MessageDismissed();
        };
    }
}

void RightSideOfScreenMessage::MessageDismissed() {
    if (const Prefabs* prefabs = Templates()) engine::Instantiate(prefabs->HitButtonDing);
    if (Message) Message->gameObject()->SetActive(false);
    if (TapToDismiss) TapToDismiss->SetActive(false);
    // Only the text and the hint are hidden by now; this object has to stay until the routine it
    // runs has made the callback.
    StartRoutine(WaitToCallBack());
}

engine::Routine RightSideOfScreenMessage::WaitToCallBack() {
    co_await engine::WaitSeconds(permanent ? 0 : CallBackDelay);
    if (imDoneCallback) imDoneCallback();
    co_await engine::WaitSeconds(DestroyDelay);
    engine::Destroy(gameObject());
}

engine::Routine RightSideMessager::DisplayMessage(std::string msg) {
    const Prefabs* prefabs = Templates();
    auto* message = prefabs ? engine::Instantiate<RightSideOfScreenMessage>(prefabs->RightSideOfScreenMessage) : nullptr;
    // Without a template the routine ends at once, so a script waiting on it moves on and does not
    // hang.
    if (!message) co_return;
    message->Init(msg, [self = engine::Handle<RightSideMessager>(this)] {
        if (self) self->MsgRead();
    }, false);
    // Raised after Init, and cleared by MsgRead no sooner than the delay that follows a dismissal,
    // so the loop cannot miss it.
    displaying = true;
    while (displaying) co_await engine::NextFrame();
}

engine::GameObject* RightSideMessager::CreatePermanent(const std::string& templateName, const std::string& msg) {
    auto* message = engine::Instantiate<RightSideOfScreenMessage>(templateName);
    if (!message) return nullptr;
    message->Init(msg, nullptr, true);
    // Without an Instance the message still shows, but DeletePermanentMessage cannot find it; the
    // returned pointer is then the only way to it.
    if (Instance) Instance->LastMessage = message->gameObject();
    return message->gameObject();
}

engine::GameObject* RightSideMessager::CreatePermanentMessage(const std::string& msg) {
    const Prefabs* prefabs = Templates();
    return prefabs ? CreatePermanent(prefabs->RightSideOfScreenMessage, msg) : nullptr;
}

engine::GameObject* RightSideMessager::CreatePermanentBottomMessage(const std::string& msg) {
    const Prefabs* prefabs = Templates();
    return prefabs ? CreatePermanent(prefabs->BottomOfScreenMessage, msg) : nullptr;
}

bool RightSideMessager::DeletePermanentMessage() {
    if (!Instance || !Instance->LastMessage) return false;
    engine::Destroy(Instance->LastMessage.get());
    Instance->LastMessage = nullptr;
    return true;
}

engine::Routine RightSideMessager::ReplacePermanentMessage(std::string msg) {
    // The text is taken by value because it must survive this wait, during which the caller's
    // string may go. The new message uses the right-hand template, even when the one removed was
    // at the bottom.
    if (DeletePermanentMessage()) co_await engine::WaitSeconds(ReplaceDelay);
    CreatePermanentMessage(msg);
}
