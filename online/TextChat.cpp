/*
 * Shows the lines kept by LobbyChat and sends what is typed. Update handles the input field, then
 * ShowLines compares LobbyChat::Received with seen_, the count at the last refresh, to find which
 * lines still need a row. AddLine puts a line's wrapped text into a new row, and LayOut stacks the
 * rows by counting line breaks, so it has to run after the rows are added. OnEnable and OnDisable
 * tell LobbyChat whether the window is open.
 */
#include "online/TextChat.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/UIRichText.h"
#include "engine/World.h"
#include "online/LobbyChat.h"

namespace {

engine::UIRect* BoxOf(engine::GameObject* object) { return object ? object->GetComponent<engine::UIRect>() : nullptr; }

}  // namespace

void TextChat::Awake() { Instance = this; }

void TextChat::OnEnable() { LobbyChat::WindowOpen = true; }

void TextChat::OnDisable() { LobbyChat::WindowOpen = false; }

void TextChat::OnDestroy() {
    // Another window may have taken Instance since; it then keeps it.
    if (Instance == this) Instance = nullptr;
}

void TextChat::Update() {
    if (engine::InputField* field = Input.get()) {
        const bool send = engine::Input::GetKeyDown(engine::KeyCode::Return) ||
                          engine::Input::GetKeyDown(engine::KeyCode::KeypadEnter);
        if (send && !field->text().empty()) {
            LobbyChat::TextSent(field->text());
            field->SetText("");
            field->ActivateInputField();
        } else {
            // Runs on every frame without a send, with size 0 for an empty field, so Return on an
            // empty field ends up here too.
            LobbyChat::CheckImTyping(field->text().size());
        }
        if (engine::Text* shown = InputShown.get()) {
            shown->richText = false;
            shown->text = field->text().empty() && !field->isFocused() ? "Press here to chat" : field->text();
        }
    }
    ShowLines();
}

std::vector<engine::Text*> TextChat::LineTexts() const {
    std::vector<engine::Text*> shown;
    for (const auto& line : lines_)
        if (engine::Text* text = line.get()) shown.push_back(text);
    return shown;
}

void TextChat::ShowLines() {
    const std::size_t received = LobbyChat::Received;
    if (received == seen_) return;
    if (received < seen_ || received - seen_ >= LobbyChat::Lines.size()) {
        // Cleared, or more new lines than are kept: the list starts again from what is kept.
        for (const auto& line : lines_)
            if (engine::Text* text = line.get()) engine::Destroy(text->gameObject());
        lines_.clear();
    }
    // New lines sit at the end of Lines: with 50 kept, seen_ at 60 and Received at 62, fresh is 2
    // and indexes 48 and 49 are added.
    const std::size_t fresh = std::min(received - std::min(seen_, received), LobbyChat::Lines.size());
    for (std::size_t i = LobbyChat::Lines.size() - fresh; i < LobbyChat::Lines.size(); ++i) AddLine(i);
    // The oldest lines went from the chat's memory: they go from the window too.
    while (lines_.size() > LobbyChat::Lines.size()) {
        if (engine::Text* text = lines_.front().get()) engine::Destroy(text->gameObject());
        lines_.erase(lines_.begin());
    }
    seen_ = received;
    LayOut();
    // LayOut has already run, so the scroll works on a content height that includes the new rows.
    if (fresh > 0) {
        if (engine::AudioSource* beep = TinyBeep.get()) beep->Play();
        if (engine::ScrollView* scroll = scrollRect.get()) scroll->SetVerticalNormalizedPosition(0);
    }
}

void TextChat::AddLine(std::size_t index) {
    engine::GameObject* parent = TextParent.get();
    engine::GameObject* row = parent ? engine::Instantiate(LineTemplate, &parent->transform()) : nullptr;
    auto* text = row ? row->GetComponent<engine::Text>() : nullptr;
    if (!text) return;
    const ChatLine& line = LobbyChat::Lines[index];
    // Plain text: a line cannot bring markup of its own.
    text->richText = false;
    // Wrapping needs the row's width; a row without a box keeps its text unwrapped.
    const engine::UIRect* box = BoxOf(row);
    text->text = box ? engine::WrapText(line.Text, text->fontSize, box->size.x) : line.Text;
    engine::Color colour = ColourOf ? ColourOf(line.Sender) : engine::Color::white();
    if (colour.r == 0 && colour.g == 0 && colour.b == 0) colour = engine::Color::white();
    text->color = colour;
    lines_.emplace_back(text);
}

// The rows (each a line's own text box) one under the other from the top of the content, each as
// tall as its wrapped lines.
void TextChat::LayOut() {
    engine::UIRect* content = BoxOf(TextParent.get());
    if (!content) return;
    float top = 0;
    for (const auto& line : lines_) {
        engine::Text* text = line.get();
        if (!text) continue;
        engine::GameObject* row = text->gameObject();
        // With a line height of 20, a first row of two lines is 2 * 20 + 6 = 46 tall and is placed
        // at y -23, its middle; a one-line row after it is 26 tall, placed at -59, and the content
        // ends up 72 tall.
        const auto rows = static_cast<float>(std::count(text->text.begin(), text->text.end(), '\n') + 1);
        const float height = rows * engine::TextLineHeight(text->fontSize) + 6;
        if (engine::UIRect* box = BoxOf(row)) box->size.y = height;
        row->transform().SetLocalPosition({0, -top - height / 2, 0});
        top += height;
    }
    content->size.y = top;
}

void SelectChat::Pressed() {
    if (engine::InputField* field = ChatInputField.get()) field->ActivateInputField();
}
