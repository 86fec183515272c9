/*
 * Keeps one shared debug line that callers reach through static functions. The line registers
 * itself in Ref when it awakes, and writes go through a single check that it exists and is on.
 * Writing sets the colour, and Update fades it frame by frame.
 */
#include "frontend/debug/VisDebug.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace {

VisualDebugger* LineThatTakes() {
    VisualDebugger* line = VisDebug::Ref.get();
    return line && line->IAmOn ? line : nullptr;
}

}  // namespace

VisualDebugger* VisualDebugger::AddTo(engine::GameObject& parent) {
    engine::GameObject* object = engine::CreateGameObject("VisualDebugger", &parent.transform());
    object->transform().SetPosition({static_cast<float>(engine::Screen::width()) / 2, 20, 0});
    object->AddComponent<engine::UIRect>()->size = {static_cast<float>(engine::Screen::width()) - 40, 30};
    auto* text = object->AddComponent<engine::Text>();
    text->fontSize = 16;
    text->raycastTarget = false;
    auto* line = object->AddComponent<VisualDebugger>();
    line->Txt = text;
    return line;
}

void VisualDebugger::Awake() {
    // The line that awoke last receives the messages.
    VisDebug::Ref = this;
    // Replaces the field's initial true, so the environment decides unless code sets IAmOn later.
    IAmOn = VisDebug::SwitchedOnByDeveloper();
}

void VisualDebugger::Update() {
    if (engine::Text* text = Txt.get()) {
        // Cyan is green plus blue, so draining blue by 1 per second of game time leaves green.
        text->color.b = std::max(0.0f, text->color.b - engine::Time::deltaTime());
        text->color.a = 1;
    }
}

bool VisDebug::SwitchedOnByDeveloper() {
    // Only the exact text "1" switches the line on; "true" or an unset variable leaves it off.
    const char* setting = std::getenv("BEAMFIELD_DEBUG_LINE");
    return setting && std::strcmp(setting, "1") == 0;
}

void VisDebug::SetTxt(const std::string& txt) {
    VisualDebugger* line = LineThatTakes();
    if (!line) return;
    if (engine::Text* text = line->Txt.get()) {
        text->color = engine::Color(0, 1, 1, 1);
        text->text = txt;
    }
    if (line->AlsoLog) engine::Log::Info(txt);
}

void VisDebug::AppendTxt(const std::string& txt) {
    VisualDebugger* line = LineThatTakes();
    if (!line) return;
    // The colour is left alone, so appended text takes on the age of the message before it.
    if (engine::Text* text = line->Txt.get()) text->text += "||" + txt;
    if (line->AlsoLog) engine::Log::Info(txt);
}
