#pragma once
// The missions' messages: dismissable ones on the right of the screen, which player 1 clears with
// the action button (the press does nothing else), and permanent ones on the right or at the
// bottom that state the current goal until the script deletes them.

#include <string>

#include "core/Callbacks.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"

class RightSideOfScreenMessage : public engine::Component {
public:
    engine::Handle<engine::Text> Message;
    engine::Handle<engine::GameObject> TapToDismiss;  // the dismiss hint; none on some templates
    // The panel behind the text: it grows to the text, which wraps to the panel's width.
    engine::Handle<engine::UIRect> Panel;
    EmptyCallback imDoneCallback;
    bool permanent = false;

    // A dismissable message takes player 1's next action press.
    void Init(const std::string& msg, EmptyCallback callback, bool permo);
    // The ding, the text goes, and 0.4 s later (at once when permanent) the callback; then it goes.
    void MessageDismissed();

    static constexpr float CallBackDelay = 0.4f;
    static constexpr float DestroyDelay = 0.05f;

    // Room above and below the text inside the panel; the dismiss hint sits in the lower part.
    static constexpr float TextMarginTop = 14, TextMarginBottom = 34;

private:
    engine::Routine WaitToCallBack();
    // Wraps the text to the panel, grows the panel to the text (kept on screen) and puts the hint
    // under the text.
    void FitToText();
};

class RightSideMessager : public engine::Component {
public:
    inline static engine::Handle<RightSideMessager> Instance;

    bool displaying = false;
    engine::Handle<engine::GameObject> LastMessage;  // the current permanent message

    // Shows a dismissable message; ends 0.4 s after player 1 dismisses it.
    engine::Routine DisplayMessage(std::string msg);
    // A new permanent message replaces LastMessage without removing it: delete first.
    static engine::GameObject* CreatePermanentMessage(const std::string& msg);
    static engine::GameObject* CreatePermanentBottomMessage(const std::string& msg);
    // Deletes the permanent message, waits 0.4 s when there was one, then shows the new one.
    engine::Routine ReplacePermanentMessage(std::string msg);
    // True when there was a permanent message to remove.
    static bool DeletePermanentMessage();
    void MsgRead() { displaying = false; }

    static constexpr float ReplaceDelay = 0.4f;

protected:
    void Awake() override { Instance = this; }

private:
    static engine::GameObject* CreatePermanent(const std::string& templateName, const std::string& msg);
};
