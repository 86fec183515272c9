#pragma once
// The character-creator panel of the menu scene (menu CharacterCreator): body buttons, the chosen
// body's name, a grid of colour buttons, back and next. Every choice writes the local appearance
// first, then the backend, then refreshes the backdrop; body choices are also stored on disk.

#include <array>
#include <string>
#include <vector>

#include "core/Callbacks.h"
#include "core/PlayerAppearance.h"
#include "core/services/FrontEndServices.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/UIElements.h"
#include "engine/UISelectables.h"

class CharacterCreatorMenu : public engine::Component {
public:
    engine::Handle<engine::GameObject> NextButton;
    inline static Menus BackMenu = Menus::Online;
    // What Next does (a caller that sends the player here to choose first, then goes on).
    inline static EmptyCallback WhatHappensNext;

    void BackButtonPressed();
    void NextButtonPressed();

protected:
    void Start() override;
};

// One body choice; a mystery button shows no body and refuses to be chosen.
class CharacterSelectButton : public engine::Button {
public:
    static constexpr float DeselectedScale = 0.65f;

    std::vector<engine::Handle<engine::GameObject>> CharacterSpines;  // by Characters value
    engine::Handle<engine::GameObject> SelectedBorder;
    engine::Handle<engine::GameObject> CharactersParent;
    bool NonMysteryCharacter = true;
    Characters WhichOne = Characters::ZaptorVexa;
    engine::Vector3 CharactersParentOrigScale{1, 1, 1};

    void ButtonPressed();
    void Select();
    void DeSelect();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine ChangeCharacterVisuals();
    engine::RoutineRef change_;
};

// Shows the chosen body's name.
class CharacterSelectNameSet : public engine::Component {
public:
    inline static engine::Handle<CharacterSelectNameSet> Instance;
    engine::Handle<engine::Text> Name;

    static void SetName();

protected:
    void Awake() override;
};

class ChooseColorButton : public engine::Button {
public:
    int PaletteIndex = 0;
    engine::Handle<engine::Image> Border, GooeyCentre;

    void Init(int palindex);
    void ButtonPressed();

protected:
    void Awake() override;
};

// Lays the colour buttons out in two rows of four from its template button.
class ChooseColorPaletter : public engine::Component {
public:
    static constexpr int Columns = 4;
    static constexpr int MaxButtons = 8;

    engine::Handle<engine::GameObject> WantMore;
    engine::Handle<ChooseColorButton> ColorButtonTemplate;
    engine::Handle<engine::GameObject> ContinueColorButtonGrid, MoreColorsPositon, Canvas;
    engine::Vector3 diff;
    // What the grid's top row moves up to, and what its bottom row moves down to.
    std::vector<engine::Handle<engine::Selectable>> Above;
    engine::Handle<engine::Selectable> Below;
    // The palettes offered; the panel's start offers 0 to 8 (eight of which fit).
    inline static std::vector<int> choices = {0, 1};

    void ShiftOverABit();
    void Populate();
    // The typed codes' colour sets; each rebuilds the creator menu.
    static void BotCodeEntered();
    static void AllCodeEntered();
    static void GothCodeEntered();

    std::vector<ChooseColorButton*> Buttons() const;

protected:
    void Start() override;

private:
    void Navigate();
    std::vector<engine::Handle<ChooseColorButton>> made_;
};

// The backdrop character's tap: swaps the local colour between the two default palettes.
class TapToChangeColor : public engine::Component {
public:
    engine::Handle<engine::GameObject> SpeechBubble;

    void Tapped();

protected:
    void Start() override;
    void OnDisable() override;
};

// A text box that lights up while selected.
class ColorInputBox : public engine::Selectable {
public:
    std::vector<engine::Handle<engine::Image>> BGs;
    engine::Color SelectedColour = engine::Color::white();

    void OnSelect() override;
    void OnDeselect() override;
};

// Hides its object when it starts.
class ShowHideLilZaptorVexa : public engine::Component {
protected:
    void Start() override { gameObject()->SetActive(false); }
};
