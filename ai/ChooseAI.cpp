/*
 * Builds the chooser panel and handles its input. Register lays out a centred column of rows, the
 * opponents' rows tied to the ChooseAI on the root, and links them for moving up and down.
 * Selecting an opponent recolours the menu backdrop through FrontEnd, and a click travels from the
 * button to ChooseAI and on to GameMaster, which starts the match. ChooserRowLook polls the
 * selection by itself, so the buttons need not know about it.
 */
#include "ai/ChooseAI.h"

#include "arena/art/FigureColourers.h"
#include "core/Constants.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "core/services/FrontEndServices.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RendererFigures.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "match/GameMaster.h"

namespace {

void StartAIMatch(AIPersonas persona) {
    if (GameMaster* gm = GameMaster::Current()) gm->StartAIMatch(persona);
}

int LocalColour() { return Refs::Ref ? Refs::Ref->LocalAppearance.Colour : 0; }

constexpr float ButtonWidth = 360, ButtonHeight = 44, FontSize = 26;

}  // namespace

void ChooseAI::ButtonSelected(AIPersonas whichone) {
    FrontEnd().SetMenuTronColours(AIPersonalities::GetPersonality(whichone)->ColorsIndex, LocalColour());
}

void ChooseAI::ResetMenuGraphics() {
    const int local = LocalColour();
    // The second colour must differ from the player's: colour 1 is paired with 0, and any other
    // with 1.
    FrontEnd().SetMenuTronColours(local == 1 ? 0 : 1, local);
}

void ChooseAI::ButtonHit(AIPersonas whichone) { StartAIMatch(whichone); }

void ChooseAI::BackButtonPressed() {
    // With both demo flags set, Back goes straight to the event lobby, and the backdrop is not
    // reset on this path.
    if (Constants::DemoBuild && Constants::NewDemoBuild) {
        FrontEnd().GotoMenu(Menus::EventModeLobby, false);
        return;
    }
    StartRoutine(BackInOneFrame());
}

engine::Routine ChooseAI::BackInOneFrame() {
    // The backdrop reset and the menu change happen on the frame after the press, not inside the
    // click handler.
    co_await engine::NextFrame();
    ResetMenuGraphics();
    FrontEnd().MenuPlay();
}

void ChooseAI::LoadWhichOneAfterCharacterCreator() { StartAIMatch(whichOneAfterCharacterCreator); }

void ChooseAIButton::Awake() {
    // The listener holds a handle, not a bare pointer, so a click arriving after the button is
    // gone is ignored.
    onClick.AddListener([handle = engine::Handle<ChooseAIButton>(this)] {
        if (ChooseAIButton* button = handle.get()) button->ButtonHit();
    });
}

// Register sets WhichOne and Title only after AddComponent has returned, so they are read here and
// not in Awake.
void ChooseAIButton::Start() {
    if (engine::Text* title = Title.get()) title->text = AIPersonalities::GetPersonality(WhichOne)->Name;
    SetupZtron();
}

void ChooseAIButton::SetupZtron() {
    SpineColourer* figure = Ztron.get();
    if (!figure) return;
    figure->Colourize(AIPersonalities::PersonaToPalette(WhichOne));
    if (auto* mesh = figure->gameObject()->GetComponentInChildren<engine::SkeletonFigure>(true))
        mesh->sortingLayerName = "ultraontop";
    GetAnimator();
}

void ChooseAIButton::GetAnimator() {
    // Looked up once and then cached. OnSelect calls this too, so a button selected before Start
    // still has its figure to animate.
    if (animator) return;
    if (SpineColourer* figure = Ztron.get())
        animator = figure->gameObject()->GetComponentInChildren<engine::SkeletonFigure>(true);
}

void ChooseAIButton::ButtonHit() {
    if (ChooseAI* manager = Manager.get()) manager->ButtonHit(WhichOne);
}

void ChooseAIButton::OnSelect() {
    GetAnimator();
    if (ChooseAI* manager = Manager.get()) manager->ButtonSelected(WhichOne);
    if (engine::SkeletonFigure* figure = animator.get()) figure->timeScale = 1;
}

void ChooseAIButton::OnDeselect() {
    if (engine::SkeletonFigure* figure = animator.get()) figure->timeScale = 0;
}

void EnterAITest::Update() {
    // Shift may be held, but A counts only on the frame it goes down, so holding both does not
    // start a match every frame.
    if (engine::Input::GetKey(engine::KeyCode::LeftShift) && engine::Input::GetKeyDown(engine::KeyCode::A))
        StartAIMatch(AIPersonas::Default);
}

namespace {

// Opaque, so that the backdrop's beams and balls never show through a row.
constexpr engine::Color RestingBand{0.03f, 0.035f, 0.06f, 1}, SelectedBand{0.16f, 0.2f, 0.32f, 1};
constexpr float RestingLabelAlpha = 0.6f;

// A row's look: a band behind its label, dark at rest and lit with the label brightened while the
// row holds the selection, so the row the keys or the pad will press is plain to see.
class ChooserRowLook : public engine::Component {
public:
    engine::Handle<engine::Selectable> Row;
    engine::Handle<engine::Image> Band;
    engine::Handle<engine::Text> Label;

protected:
    void LateUpdate() override {
        // A row whose handle is empty counts as not selected and keeps the resting look.
        const engine::Selectable* row = Row.get();
        const bool selected = row && row->isSelected();
        if (engine::Image* band = Band.get()) band->color = selected ? SelectedBand : RestingBand;
        if (engine::Text* label = Label.get()) label->color.a = selected ? 1 : RestingLabelAlpha;
    }
};

// Row n of count, the column centred on the panel's place, so that the last row (Back) stays on
// the screen however many opponents are offered.
engine::GameObject& AddRow(engine::GameObject& root, const std::string& name, int row, int count) {
    engine::GameObject* object = engine::CreateGameObject(name, &root.transform());
    // The column spans count - 1 steps, half of them above the centre. With 5 rows top is 88, and
    // the rows lie at 88, 44, 0, -44 and -88.
    const float top = ButtonHeight * static_cast<float>(count - 1) / 2;
    object->transform().SetLocalPosition({0, top - ButtonHeight * static_cast<float>(row), 0});
    object->AddComponent<engine::UIRect>()->size = {ButtonWidth, ButtonHeight};
    return *object;
}

// A band behind the label (children draw in the order made), and the look that follows the
// row's selection.
engine::Text& AddLabel(engine::GameObject& row, engine::Selectable& control) {
    engine::GameObject* band = engine::CreateGameObject("Band", &row.transform());
    // Four units shorter than the row, which leaves a gap between the bands of neighbouring rows.
    band->AddComponent<engine::UIRect>()->size = {ButtonWidth, ButtonHeight - 4};
    auto* image = band->AddComponent<engine::Image>();
    image->raycastTarget = false;
    engine::GameObject* text = engine::CreateGameObject("Label", &row.transform());
    text->AddComponent<engine::UIRect>()->size = {ButtonWidth, ButtonHeight};
    auto* label = text->AddComponent<engine::Text>();
    label->fontSize = static_cast<int>(FontSize);
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    auto* look = row.AddComponent<ChooserRowLook>();
    look->Row = &control;
    look->Band = image;
    look->Label = label;
    return *label;
}

}  // namespace

void ChooseAITemplate::Register() {
    engine::Templates::Register(Prefabs().MenuChooseAI, [](engine::GameObject& root) {
        auto* chooser = root.AddComponent<ChooseAI>();
        std::vector<engine::Selectable*> column;
        // Vedeviz must stay the last enumerator and the values must run from 0 without gaps,
        // because the count comes from it and the loop casts each index to a persona. One added
        // after it would get no button.
        const int personas = static_cast<int>(AIPersonas::Vedeviz) + 1;
        const int rows = personas + 1;
        for (int persona = 0; persona < personas; ++persona) {
            engine::GameObject& object = AddRow(root, "ChooseAIButton", persona, rows);
            auto* button = object.AddComponent<ChooseAIButton>();
            button->Manager = chooser;
            button->WhichOne = static_cast<AIPersonas>(persona);
            button->Title = &AddLabel(object, *button);
            column.push_back(button);
        }
        engine::GameObject& back = AddRow(root, "BackButton", personas, rows);
        auto* backButton = back.AddComponent<engine::Button>();
        AddLabel(back, *backButton).text = Constants::GetRandomString(RandomStrings::Back);
        backButton->onClick.AddListener([handle = engine::Handle<ChooseAI>(chooser)] {
            if (ChooseAI* alive = handle.get()) alive->BackButtonPressed();
        });
        column.push_back(backButton);
        for (std::size_t i = 0; i < column.size(); ++i) {
            // The ends wrap round. Adding column.size() before taking 1 off keeps the unsigned
            // index from going below 0: for i = 0 in 5 rows it gives 4, the Back row.
            column[i]->navigation.up = column[(i + column.size() - 1) % column.size()];
            column[i]->navigation.down = column[(i + 1) % column.size()];
        }
    });
}
