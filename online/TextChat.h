#pragma once
// The lobby's chat window: the lines so far, newest at the bottom, each in its sender's colour and
// always as plain text, and the input field, sent with Return. Pressing the chat area gives the
// input the focus (SelectChat).

#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/UIElements.h"
#include "engine/UISelectables.h"

class TextChat : public engine::Component {
public:
    inline static engine::Handle<TextChat> Instance;
    static constexpr int LinesShown = 8;

    engine::Handle<engine::InputField> Input;
    // Shows what the input holds.
    engine::Handle<engine::Text> InputShown;
    // One text per line shown, top to bottom.
    std::vector<engine::Handle<engine::Text>> LineTexts;
    // The colour of a member's lines (black is shown as white).
    std::function<engine::Color(int playernum)> ColourOf;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void ShowLines();
};

class SelectChat : public engine::Component {
public:
    engine::Handle<engine::InputField> ChatInputField;
    void Pressed();
};
