#pragma once
// The on-screen debug line any part of the game may write to. It starts switched off (messages
// are dropped) unless the developer setting BEAMFIELD_DEBUG_LINE=1 is in the environment; a fresh
// message shows in cyan and turns green over about a second, so its age shows.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"

class VisualDebugger : public engine::Component {
public:
    engine::Handle<engine::Text> Txt;
    bool IAmOn = true;
    bool AlsoLog = false;

    static VisualDebugger* AddTo(engine::GameObject& parent);

protected:
    void Awake() override;
    void Update() override;
};

struct VisDebug {
    VisDebug() = delete;

    inline static engine::Handle<VisualDebugger> Ref;

    // Nothing without a line or while it is off.
    static void SetTxt(const std::string& txt);
    static void AppendTxt(const std::string& txt);
    // The developer setting.
    static bool SwitchedOnByDeveloper();
};
