#pragma once
// The lobby's chat window: a scrolling list of the lines so far, newest at the bottom, each in its
// sender's colour and always as plain text, wrapped to the window's width; and the input field,
// sent with Return. Every new line plays the beep and scrolls the list to the bottom; the mouse
// wheel scrolls back. Pressing the chat area gives the input the focus (SelectChat).

#include <functional>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/UIElements.h"
#include "engine/UISelectables.h"

class TextChat : public engine::Component {
public:
    inline static engine::Handle<TextChat> Instance;

    engine::Handle<engine::InputField> Input;
    // Shows what the input holds.
    engine::Handle<engine::Text> InputShown;
    // The template each line is made from (a text box as wide as the window), under TextParent,
    // the scroll view's content.
    std::string LineTemplate;
    engine::Handle<engine::GameObject> TextParent;
    engine::Handle<engine::ScrollView> scrollRect;
    engine::Handle<engine::AudioSource> TinyBeep;
    // The colour of a member's lines (black is shown as white).
    std::function<engine::Color(int playernum)> ColourOf;

    // The lines shown, oldest first.
    std::vector<engine::Text*> LineTexts() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void ShowLines();
    void AddLine(std::size_t index);
    void LayOut();

    std::vector<engine::Handle<engine::Text>> lines_;
    std::size_t seen_ = 0;
};

class SelectChat : public engine::Component {
public:
    engine::Handle<engine::InputField> ChatInputField;
    void Pressed();
};
