/*
 * Builds the character creator's object tree in code and registers it as a template. Small helpers
 * each add one piece, such as a child with a rectangle, a picture or a label; BuildPanel puts the
 * pieces together, hands them to the components that run the panel and links the controls for
 * movement without a pointer. The colour grid's copies are not made here but by
 * ChooseColorPaletter when it starts, from the template button and the two markers placed for it.
 */
#include "frontend/character/CharacterCreatorPanel.h"

#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/Prefabs.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "frontend/character/CharacterCreator.h"
#include "input/dev/CheatCodeInput.h"
#include "match/CharacterArt.h"

namespace {

using engine::GameObject;

constexpr float BodyButtonWidth = 112;
constexpr float BodyButtonHeight = 138;
constexpr float BodyRowY = 70;
constexpr float ColourButtonSize = 62;
constexpr float ColourStep = 76;
constexpr float ColourGridY = -82;
constexpr int FontSize = 26;

GameObject& Child(GameObject& parent, const std::string& name, engine::Vector3 at, engine::Vector2 size) {
    GameObject* child = engine::CreateGameObject(name, &parent.transform());
    child->transform().SetLocalPosition(at);
    child->AddComponent<engine::UIRect>()->size = size;
    return *child;
}

// Pictures ignore the pointer unless the caller turns raycastTarget on, so decoration lying over a
// button does not take its presses.
engine::Image& Picture(GameObject& object, const std::string& sprite, engine::Color colour) {
    auto* image = object.AddComponent<engine::Image>();
    image->sprite = sprite;
    image->color = colour;
    image->raycastTarget = false;
    return *image;
}

engine::Text& Label(GameObject& object, const std::string& text, int size = FontSize) {
    auto* label = object.AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return *label;
}

CharacterSelectButton& BodyButton(GameObject& root, int slot, bool mystery) {
    // Seven slots stand 120 apart, centred on slot 3: slot 0 is at (0 - 3) * (112 + 8) = -360,
    // slot 3 at 0 and slot 6 at 360.
    const float x = (static_cast<float>(slot) - 3) * (BodyButtonWidth + 8);
    GameObject& object = Child(root, "CharacterSelectButton", {x, BodyRowY, 0}, {BodyButtonWidth, BodyButtonHeight});
    Picture(object, "", engine::Color(0, 0, 0, 0.55f)).raycastTarget = true;
    auto* button = object.AddComponent<CharacterSelectButton>();
    button->NonMysteryCharacter = !mystery;
    GameObject& border = Child(object, "SelectedBorder", {}, {BodyButtonWidth, BodyButtonHeight});
    Picture(border, "Frame", engine::Color::white());
    button->SelectedBorder = &border;
    GameObject& figures = Child(object, "Characters", {0, 4, 0}, {1, 1});
    button->CharactersParent = &figures;
    if (mystery) {
        Label(Child(figures, "Mystery", {}, {BodyButtonWidth, BodyButtonHeight}), "?", 64);
        // Hidden here because CharacterSelectButton::Start returns early for a mystery button and
        // leaves the border alone. WhichOne keeps its default, which does not matter, as a press
        // is refused before it is read.
        border.SetActive(false);
        return *button;
    }
    button->WhichOne = static_cast<Characters>(slot);
    // Every body button gets all the figures, hidden, in the order of the Characters values. Start
    // shows the one whose index equals WhichOne, so the order must not change.
    for (int body = 0; body <= static_cast<int>(Characters::Pig); ++body) {
        const std::string name(CharacterArt::ArtName(static_cast<Characters>(body)));
        GameObject& figure = Child(figures, name, {}, {BodyButtonWidth - 20, BodyButtonHeight - 20});
        Picture(figure, name, engine::Color::white());
        figure.SetActive(false);
        button->CharacterSpines.emplace_back(&figure);
    }
    return *button;
}

void BuildColourButton(GameObject& root) {
    root.AddComponent<engine::UIRect>()->size = {ColourButtonSize, ColourButtonSize};
    Picture(root, "", engine::Color::clear()).raycastTarget = true;  // catches the pointer
    auto* button = root.AddComponent<ChooseColorButton>();
    GameObject& border = Child(root, "Border", {}, {ColourButtonSize, ColourButtonSize});
    button->Border = &Picture(border, "", engine::Color::white());
    GameObject& centre = Child(root, "GooeyCentre", {}, {ColourButtonSize - 18, ColourButtonSize - 18});
    button->GooeyCentre = &Picture(centre, "Circle", engine::Color::white());
}

engine::Button& TextButton(GameObject& root, const char* name, const std::string& text, float x) {
    GameObject& object = Child(root, name, {x, -250, 0}, {200, 52});
    Picture(object, "Frame", engine::Color::white()).raycastTarget = true;
    Label(object, text, 30);
    return *object.AddComponent<engine::Button>();
}

void Chain(const std::vector<engine::Selectable*>& row) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        // Adding row.size() keeps the unsigned index from wrapping below zero at i = 0. Of two
        // controls, the first gets (0 + 2 - 1) % 2 = 1 on its left and (0 + 1) % 2 = 1 on its
        // right, so either direction reaches the other.
        row[i]->navigation.left = row[(i + row.size() - 1) % row.size()];
        row[i]->navigation.right = row[(i + 1) % row.size()];
    }
}

// A word typed while the creator is open that offers another set of colours.
void AddCode(GameObject& root, const char* word, void (*unlock)()) {
    auto* code = root.AddComponent<CheatCodeInput>();
    code->CheatCode = word;
    code->CheatCodeEntered.emplace_back(unlock);
}

void BuildPanel(GameObject& root) {
    root.AddComponent<engine::UIRect>()->size = {900, 600};
    auto* menu = root.AddComponent<CharacterCreatorMenu>();
    auto* name = Child(root, "CharacterName", {0, BodyRowY + 108, 0}, {500, 50}).AddComponent<CharacterSelectNameSet>();
    name->Name = &Label(*name->gameObject(), "", 40);

    std::vector<engine::Selectable*> bodies;
    for (int slot = 0; slot <= static_cast<int>(Characters::Pig) + 1; ++slot)
        bodies.push_back(&BodyButton(root, slot, slot > static_cast<int>(Characters::Pig)));
    Chain(bodies);

    auto* grid = Child(root, "ColourGrid", {}, {1, 1}).AddComponent<ChooseColorPaletter>();
    // Centres four columns on the panel: -1.5 * 76 = -114, so they stand at -114, -38, 38 and 114.
    const float left = -1.5f * ColourStep;
    GameObject* templ = engine::Instantiate(CharacterCreatorPanel::ColourButton, &grid->transform());
    templ->transform().SetLocalPosition({left, ColourGridY, 0});
    templ->SetActive(false);  // only its copies show
    grid->ColorButtonTemplate = templ->GetComponent<ChooseColorButton>();
    // A bare marker, one column right and one row down from the template, from which the grid
    // reads steps of 76 and -76.
    grid->ContinueColorButtonGrid = &Child(*grid->gameObject(), "Next", {left + ColourStep, ColourGridY - ColourStep, 0}, {1, 1});
    // The same place as the template, so the move in ShiftOverABit leaves the first button where
    // it is.
    grid->MoreColorsPositon = &Child(*grid->gameObject(), "MoreColors", {left, ColourGridY, 0}, {1, 1});
    grid->Canvas = grid->gameObject();
    for (engine::Selectable* body : bodies) grid->Above.emplace_back(body);

    engine::Button& back = TextButton(root, "BackButton", Constants::GetRandomString(RandomStrings::Back), -120);
    back.onClick.AddListener([handle = engine::Handle<CharacterCreatorMenu>(menu)] {
        if (CharacterCreatorMenu* alive = handle.get()) alive->BackButtonPressed();
    });
    engine::Button& next = TextButton(root, "NextButton", "Next", 120);
    next.onClick.AddListener([handle = engine::Handle<CharacterCreatorMenu>(menu)] {
        if (CharacterCreatorMenu* alive = handle.get()) alive->NextButtonPressed();
    });
    menu->NextButton = next.gameObject();
    grid->Below = &back;
    // The grid fills in the bodies' way down itself once its buttons exist. Here up from a body
    // goes to Back, and down from Back goes to the first body, which closes the vertical loop.
    for (engine::Selectable* body : bodies) body->navigation.up = &back;
    back.navigation.down = bodies.front();
    Chain({&back, &next});

    AddCode(root, CharacterCreatorPanel::BotColoursWord, ChooseColorPaletter::BotCodeEntered);
    AddCode(root, CharacterCreatorPanel::AllColoursWord, ChooseColorPaletter::AllCodeEntered);
    AddCode(root, CharacterCreatorPanel::GothColoursWord, ChooseColorPaletter::GothCodeEntered);
}

}  // namespace

void CharacterCreatorPanel::Register() {
    // BuildPanel instantiates ColourButton by name, so that template has to be registered before a
    // panel is made.
    engine::Templates::Register(ColourButton, BuildColourButton);
    engine::Templates::Register(Prefabs().CharacterCreatorMenu, BuildPanel);
}
