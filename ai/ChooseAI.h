#pragma once
// The opponent chooser: the panel of the menu ChooseAI, one button per offered personality. The
// highlighted opponent shows on the menu backdrop in its colours; pressing a button starts a
// match against it. Left Shift + A (EnterAITest) starts a match against a fresh Default
// personality from any scene that holds that component.

#include "core/services/AIPersonalities.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UIElements.h"
#include "engine/UISelectables.h"

class SpineColourer;
namespace engine {
class SkeletonFigure;
}

class ChooseAI : public engine::Component {
public:
    // The opponent of the match that follows the character creator; nothing sets it yet.
    static inline AIPersonas whichOneAfterCharacterCreator = AIPersonas::Default;

    void ButtonSelected(AIPersonas whichone);
    void ResetMenuGraphics();
    void ButtonHit(AIPersonas whichone);
    void BackButtonPressed();
    static void LoadWhichOneAfterCharacterCreator();

private:
    engine::Routine BackInOneFrame();
};

// One opponent's button: its title shows the personality's name, its optional robot figure wears
// the personality's colours and animates while the button is selected.
class ChooseAIButton : public engine::Button {
public:
    engine::Handle<ChooseAI> Manager;
    AIPersonas WhichOne = AIPersonas::Default;
    engine::Handle<engine::Text> Title;
    engine::Handle<SpineColourer> Ztron;  // optional
    engine::Handle<engine::SkeletonFigure> animator;

    void SetupZtron();
    void GetAnimator();
    void ButtonHit();
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void Start() override;
};

class EnterAITest : public engine::Component {
public:
    // The one the game's start-up made, so that a second start-up in the same world makes none.
    static inline engine::Handle<EnterAITest> Instance;

protected:
    void Awake() override { Instance = this; }
    void Update() override;
};

// The panel template "MenuChooseAI" (core/Prefabs.h) for the menu builder: a button per
// personality in the enumeration's order, then the back button.
struct ChooseAITemplate {
    ChooseAITemplate() = delete;

    static void Register();
};
