#include "online/TextChat.h"

#include <algorithm>

#include "engine/Input.h"
#include "online/LobbyChat.h"

void TextChat::Awake() { Instance = this; }

void TextChat::OnEnable() { LobbyChat::WindowOpen = true; }

void TextChat::OnDisable() { LobbyChat::WindowOpen = false; }

void TextChat::OnDestroy() {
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
            LobbyChat::CheckImTyping(field->text().size());
        }
        if (engine::Text* shown = InputShown.get()) {
            shown->richText = false;
            shown->text = field->text().empty() && !field->isFocused() ? "Press here to chat" : field->text();
        }
    }
    ShowLines();
}

void TextChat::ShowLines() {
    const std::vector<ChatLine>& lines = LobbyChat::Lines;
    const std::size_t shown = std::min(lines.size(), LineTexts.size());
    const std::size_t first = lines.size() - shown;
    for (std::size_t i = 0; i < LineTexts.size(); ++i) {
        engine::Text* text = LineTexts[i].get();
        if (!text) continue;
        // Plain text: a line cannot bring markup of its own.
        text->richText = false;
        if (i >= shown) {
            text->text.clear();
            continue;
        }
        const ChatLine& line = lines[first + i];
        text->text = line.Text;
        engine::Color colour = ColourOf ? ColourOf(line.Sender) : engine::Color::white();
        if (colour.r == 0 && colour.g == 0 && colour.b == 0) colour = engine::Color::white();
        text->color = colour;
    }
}

void SelectChat::Pressed() {
    if (engine::InputField* field = ChatInputField.get()) field->ActivateInputField();
}
