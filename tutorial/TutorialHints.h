#pragma once
// The missions' pointer hints, which go once player 1 has done what they point at, and two
// buttons: one shows and hides a help panel, one opens the tutorial video in the browser.

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"

// Goes once player 1 is more than 1.5 units from where it stood when the hint started.
class CatPawMove : public engine::Component {
public:
    engine::Vector3 playerStartPos;
    static constexpr float GoneAtSquaredDistance = 2.25f;

protected:
    void Start() override;
    void Update() override;
};

// Goes once player 1 holds a block.
class CatPawAction : public engine::Component {
protected:
    void Update() override;
};

class HelpButton : public engine::Component {
public:
    bool showhelp = false;
    engine::Handle<engine::GameObject> Help;

    void HelpButtonPressed();
};

class LinkToTutorialVid : public engine::Component {
public:
    // The stored setting "tutelink" when there is one, else the game's own video page.
    std::string tutelink;
    static inline const std::string DefaultLink = "https://beamfield.example/tutorial-video";

    // Opens tutelink in the system browser (engine::WebLinks); a failure is logged.
    void TutorialButtonPressed();

protected:
    void Awake() override;
};
