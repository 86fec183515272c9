#pragma once
// Which players pressed the action button in this frame, for the guided tutorial's press steps.
// The build cursor reports every press before acting on it; the record is cleared at the end of
// every frame, after every component and routine has run, so a press counts on its own frame only.

#include <map>

#include "engine/Component.h"
#include "engine/Handle.h"

class ConTuteTriggers : public engine::Component {
public:
    inline static engine::Handle<ConTuteTriggers> Instance;

    std::map<int, bool> DownThisFrame;

    // Nothing without an Instance.
    static void ActionPressed(int playernum);
    static bool IsThisPlayerDownThisFrame(int playernum);

protected:
    void Awake() override { Instance = this; }
    void OnEnable() override;

private:
    engine::Routine ClearAtEndOfFrame();
};
