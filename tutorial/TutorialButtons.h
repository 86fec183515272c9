#pragma once
// The tutorial arenas' two corner buttons: "?" shows and hides a help panel with the controls and
// the goal, the play sign opens the tutorial video in the browser. They answer the mouse only and
// never take the selection, so the players' keys (Return is blue's action) cannot press them.

#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"
#include "engine/UISelectables.h"
#include "tutorial/TutorialHints.h"

// A box that does one thing when clicked, and lights up while the pointer is over it.
class ClickTarget : public engine::PointerTarget {
public:
    std::function<void()> onClick;
    engine::Handle<engine::Image> look;

    void OnPointerClick() override;
    void OnPointerEnter() override { Light(true); }
    void OnPointerExit() override { Light(false); }

private:
    void Light(bool on);
};

class TutorialButtons : public engine::Component {
public:
    inline static engine::Handle<TutorialButtons> Instance;

    engine::Handle<HelpButton> Help;
    engine::Handle<LinkToTutorialVid> Video;
    engine::Handle<ClickTarget> HelpTarget, VideoTarget;

    // Shows or hides the buttons, the help panel with them; nothing without buttons in the scene.
    static void Show(bool shown);
    // The buttons, hidden until a tutorial shows them.
    static TutorialButtons* Build();
};
