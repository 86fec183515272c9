#pragma once
// Short messages over everything: a popup that shows for 2.5 s (several may overlap), and a
// full-screen blocker that swallows input and stays until its scene ends.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"

class UIMessagePopup : public engine::Component {
public:
    engine::Handle<engine::Text> MessageText;

    static constexpr float ShowTime = 2.5f;

    static UIMessagePopup* Spawn(const std::string& message);
    void Init(const std::string& message);
    void DestroyMe();

protected:
    void Awake() override;
};

class BlockerCanvas : public engine::Component {
public:
    engine::Handle<engine::Text> MessageDisplay;

    static BlockerCanvas* CreateBlockerCanvas(const std::string& message);
    void Init(const std::string& message);
};
