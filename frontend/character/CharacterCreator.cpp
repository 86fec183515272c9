/*
 * Turns presses in the character creator into changes of the one local PlayerAppearance held by
 * Refs::Ref, and into what the player sees of them. Body and colour buttons hook up their own
 * clicks in Awake; a press then writes the appearance, saves it online and to the saved options,
 * and refreshes the menu backdrop. The colour grid is made at start: it measures its spacing,
 * copies its template button and links the copies for movement without a pointer. Tapping the
 * backdrop character changes the same colour field.
 */
#include "frontend/character/CharacterCreator.h"

#include <algorithm>
#include <cmath>

#include "core/References.h"
#include "core/services/OnlineServices.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "frontend/menus/MenuAnimationHandler.h"
#include "frontend/menus/MenuDelegates.h"
#include "frontend/menus/MenuSceneMan.h"
#include "frontend/menus/MenuSpawner.h"
#include "frontend/options/LoadSavedOptions.h"
#include "match/CharacterArt.h"

namespace {

constexpr float ChangeVisualsDelay = 0.035f;

// Null while there is no Refs::Ref; callers test the result before they read or write the
// appearance.
PlayerAppearance* Local() {
    return Refs::Ref ? &Refs::Ref->LocalAppearance : nullptr;
}

void SaveToServer() {
    if (const PlayerAppearance* me = Local()) Online().SaveAppearancetoServer(*me);
}

// The click holds a handle and not a reference, so a listener that outlives its button does
// nothing. T is the concrete button type, which lets ButtonPressed be called without being
// virtual.
template <class T>
void BindPress(T& button) {
    button.onClick.AddListener([handle = engine::Handle<T>(&button)] {
        if (T* alive = handle.get()) alive->ButtonPressed();
    });
}

}  // namespace

void CharacterCreatorMenu::Start() {
    if (engine::GameObject* next = NextButton.get()) next->SetActive(false);
}

void CharacterCreatorMenu::BackButtonPressed() {
    MenuSceneMan::BackOne();
}

void CharacterCreatorMenu::NextButtonPressed() {
    if (WhatHappensNext) WhatHappensNext();
}

void CharacterSelectButton::Awake() {
    BindPress(*this);
}

void CharacterSelectButton::Start() {
    // The full scale is recorded before Select or DeSelect is called from here, because both set
    // the scale from it. That keeps repeated calls from compounding: a scale of 1 goes to 0.65
    // however often DeSelect runs, not to 0.65 * 0.65.
    if (engine::GameObject* figures = CharactersParent.get()) CharactersParentOrigScale = figures->transform().localScale();
    if (!NonMysteryCharacter) return;
    for (std::size_t i = 0; i < CharacterSpines.size(); ++i)
        if (engine::GameObject* figure = CharacterSpines[i].get())
            figure->SetActive(static_cast<int>(i) == static_cast<int>(WhichOne));
    const PlayerAppearance* me = Local();
    if (me && me->BodyNum == static_cast<int>(WhichOne))
        Select();
    else
        DeSelect();
}

void CharacterSelectButton::Select() {
    if (engine::GameObject* figures = CharactersParent.get()) figures->transform().SetLocalScale(CharactersParentOrigScale);
    if (engine::GameObject* border = SelectedBorder.get()) border->SetActive(true);
}

void CharacterSelectButton::DeSelect() {
    if (engine::GameObject* figures = CharactersParent.get())
        figures->transform().SetLocalScale(CharactersParentOrigScale * DeselectedScale);
    if (engine::GameObject* border = SelectedBorder.get()) border->SetActive(false);
}

void CharacterSelectButton::ButtonPressed() {
    MenuSpawner* menus = MenuSpawner::Instance.get();
    if (!NonMysteryCharacter) {
        if (menus) menus->PlayNegatory();
        return;
    }
    if (menus) menus->PlayActivate();
    PlayerAppearance* me = Local();
    // Pressing the body already chosen still plays the sound, but stops here without saving or
    // restarting the visuals.
    if (!me || me->BodyNum == static_cast<int>(WhichOne)) return;
    // The sweep shrinks this button along with the others, so Select has to come after it.
    for (CharacterSelectButton* other : engine::FindObjectsOfType<CharacterSelectButton>()) other->DeSelect();
    Select();
    me->BodyNum = static_cast<int>(WhichOne);
    SaveToServer();
    LoadSavedOptions::SaveAppearance();
    // A pending change is cancelled first, so several quick presses within the 0.035 second delay
    // end in one backdrop change.
    StopRoutine(change_);
    change_ = StartRoutine(ChangeCharacterVisuals());
    CharacterSelectNameSet::SetName();
    if (MenuSceneMan* scene = MenuSceneMan::Instance.get())
        if (MenuAnimationHandler* backdrop = scene->Animator.get()) backdrop->CharacterSelectMoveZaptors();
}

engine::Routine CharacterSelectButton::ChangeCharacterVisuals() {
    co_await engine::WaitSeconds(ChangeVisualsDelay);
    MenuAnimationHandler::SetMyMenuCharacter(true);
}

void CharacterSelectNameSet::Awake() {
    Instance = this;
    SetName();
}

void CharacterSelectNameSet::SetName() {
    CharacterSelectNameSet* label = Instance.get();
    const PlayerAppearance* me = Local();
    if (!label || !me) return;
    if (engine::Text* name = label->Name.get()) name->text = CharacterArt::DisplayName(me->BodyNum);
}

void ChooseColorButton::Awake() {
    BindPress(*this);
}

void ChooseColorButton::Init(int palindex) {
    PaletteIndex = palindex;
    if (!Refs::Ref) return;
    const ColourPalette pal = Refs::Ref->GetPalette(palindex);
    if (engine::Image* border = Border.get()) border->color = pal.BaseColour;
    if (engine::Image* centre = GooeyCentre.get()) centre->color = pal.HighLightColour;
}

void ChooseColorButton::ButtonPressed() {
    PlayerAppearance* me = Local();
    if (!me) return;
    me->Colour = PaletteIndex;
    SaveToServer();
    // Stored on disk too, so a colour chosen here survives a restart like a body does.
    LoadSavedOptions::SaveAppearance();
    MenuAnimationHandler::SetMenuVexaColours();
}

void ChooseColorPaletter::Start() {
    choices = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Order matters: ShiftOverABit sets diff and the origin from which Populate lays the copies
    // out.
    ShiftOverABit();
    Populate();
}

void ChooseColorPaletter::ShiftOverABit() {
    ChooseColorButton* templ = ColorButtonTemplate.get();
    engine::GameObject* next = ContinueColorButtonGrid.get();
    if (!templ || !next) return;
    // Taken before the template moves, since the distance is measured from its old place. One
    // marker gives both steps: placed one column right and one row down, its x offset is the
    // column step and its y offset the row step.
    diff = next->transform().position() - templ->transform().position();
    if (engine::GameObject* more = MoreColorsPositon.get())
        templ->transform().SetPosition(more->transform().position());
}

void ChooseColorPaletter::Populate() {
    ChooseColorButton* templ = ColorButtonTemplate.get();
    if (!templ) return;
    engine::Transform* parent = Canvas ? &Canvas->transform() : templ->transform().parent();
    const engine::Vector3 origin = templ->transform().position();
    const int count = std::min(static_cast<int>(choices.size()), MaxButtons);
    for (int k = 0; k < count; ++k) {
        // For k = 5 with four columns, row is 1 and column is 1, so the button lands one diff.x
        // and one diff.y from the origin; k = 3 stays on the first row, three columns along.
        const int row = k / Columns, column = k % Columns;
        const engine::Vector3 at = origin + engine::Vector3{diff.x * static_cast<float>(column),
                                                            diff.y * static_cast<float>(row), 0};
        auto* button = engine::Instantiate<ChooseColorButton>(*templ->gameObject(), at, engine::Vector3{0, 0, 0}, parent);
        if (!button) continue;
        button->Init(choices[k]);
        made_.emplace_back(button);
    }
    Navigate();
}

// Left and right along a row, up and down between the rows, out to the controls around the grid.
void ChooseColorPaletter::Navigate() {
    const std::vector<ChooseColorButton*> buttons = Buttons();
    const int count = static_cast<int>(buttons.size());
    if (count == 0) return;
    for (int k = 0; k < count; ++k) {
        // Left and right wrap within the row, and rowLength keeps a short last row from reaching
        // past the end. With seven buttons, k = 6 has rowStart 4 and rowLength 3, so right is 4 +
        // (2 + 1) % 3 = 4 and left is 4 + (2 + 2) % 3 = 5.
        const int rowStart = k / Columns * Columns;
        const int rowLength = std::min(Columns, count - rowStart);
        engine::Selectable::Navigation& nav = buttons[k]->navigation;
        nav.left = buttons[rowStart + (k - rowStart + rowLength - 1) % rowLength];
        nav.right = buttons[rowStart + (k - rowStart + 1) % rowLength];
        nav.up = k >= Columns ? engine::Handle<engine::Selectable>(buttons[k - Columns])
                              : (Above.empty() ? engine::Handle<engine::Selectable>() : Above.front());
        // A button with none directly under it goes to Below, so with seven buttons k = 3 leaves
        // the grid although a second row exists.
        nav.down = k + Columns < count ? engine::Handle<engine::Selectable>(buttons[k + Columns]) : Below;
    }
    for (const auto& above : Above)
        if (engine::Selectable* control = above.get()) control->navigation.down = buttons.front();
    if (engine::Selectable* below = Below.get()) below->navigation.up = buttons.front();
}

std::vector<ChooseColorButton*> ChooseColorPaletter::Buttons() const {
    std::vector<ChooseColorButton*> buttons;
    for (const auto& made : made_)
        if (ChooseColorButton* button = made.get()) buttons.push_back(button);
    return buttons;
}

void ChooseColorPaletter::BotCodeEntered() {
    choices = {0, 1, 3, 4, 5, 6, 7};
    MenuDelegates::Customize();
}

void ChooseColorPaletter::AllCodeEntered() {
    choices = {0, 1, 2, 3, 4, 5, 6, 7};
    MenuDelegates::Customize();
}

void ChooseColorPaletter::GothCodeEntered() {
    choices = {0, 1, 3, 4, 5, 6, 7, 9};
    MenuDelegates::Customize();
}

void TapToChangeColor::Start() {
    const int mine = MenuAnimationHandler::GetLocalColor();
    if (MenuSceneMan* scene = MenuSceneMan::Instance.get())
        if (MenuAnimationHandler* backdrop = scene->Animator.get()) backdrop->SetupZaptorsBallsAndBeams(mine, mine);
}

void TapToChangeColor::Tapped() {
    // The bubble goes away on a tap even when there is no appearance to change.
    if (engine::GameObject* bubble = SpeechBubble.get()) bubble->SetActive(false);
    PlayerAppearance* me = Local();
    if (!me) return;
    // Any even colour becomes 1 and any odd one 0, so taps swap between the two defaults.
    me->Colour = static_cast<int>(std::lround(engine::Mathf::Repeat(static_cast<float>(me->Colour + 1), 2)));
    MenuAnimationHandler::SetMenuVexaColours();
    if (MenuSceneMan* scene = MenuSceneMan::Instance.get())
        if (MenuAnimationHandler* backdrop = scene->Animator.get())
            backdrop->SetupZaptorsBallsAndBeams(me->Colour, me->Colour);
    SaveToServer();
    LoadSavedOptions::SaveAppearance();
}

void TapToChangeColor::OnDisable() {
    MenuAnimationHandler::SetMenuVexaColours();
}

void ColorInputBox::OnSelect() {
    for (const auto& bg : BGs)
        if (engine::Image* image = bg.get()) image->color = SelectedColour;
}

void ColorInputBox::OnDeselect() {
    for (const auto& bg : BGs)
        if (engine::Image* image = bg.get()) image->color = engine::Color::black();
}
