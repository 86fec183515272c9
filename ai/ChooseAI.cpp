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
    FrontEnd().SetMenuTronColours(local == 1 ? 0 : 1, local);
}

void ChooseAI::ButtonHit(AIPersonas whichone) { StartAIMatch(whichone); }

void ChooseAI::BackButtonPressed() {
    if (Constants::DemoBuild && Constants::NewDemoBuild) {
        FrontEnd().GotoMenu(Menus::EventModeLobby, false);
        return;
    }
    StartRoutine(BackInOneFrame());
}

engine::Routine ChooseAI::BackInOneFrame() {
    co_await engine::NextFrame();
    ResetMenuGraphics();
    FrontEnd().MenuPlay();
}

void ChooseAI::LoadWhichOneAfterCharacterCreator() { StartAIMatch(whichOneAfterCharacterCreator); }

void ChooseAIButton::Awake() {
    onClick.AddListener([handle = engine::Handle<ChooseAIButton>(this)] {
        if (ChooseAIButton* button = handle.get()) button->ButtonHit();
    });
}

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
    if (engine::Input::GetKey(engine::KeyCode::LeftShift) && engine::Input::GetKeyDown(engine::KeyCode::A))
        StartAIMatch(AIPersonas::Default);
}

namespace {

engine::GameObject& AddRow(engine::GameObject& root, const std::string& name, int row) {
    engine::GameObject* object = engine::CreateGameObject(name, &root.transform());
    object->transform().SetLocalPosition({0, -ButtonHeight * static_cast<float>(row), 0});
    object->AddComponent<engine::UIRect>()->size = {ButtonWidth, ButtonHeight};
    return *object;
}

engine::Text& AddLabel(engine::GameObject& row) {
    auto* label = row.AddComponent<engine::Text>();
    label->fontSize = static_cast<int>(FontSize);
    label->alignment = engine::TextAnchor::MiddleCenter;
    return *label;
}

}  // namespace

void ChooseAITemplate::Register() {
    engine::Templates::Register(Prefabs().MenuChooseAI, [](engine::GameObject& root) {
        auto* chooser = root.AddComponent<ChooseAI>();
        std::vector<engine::Selectable*> column;
        int row = 0;
        for (int persona = 0; persona <= static_cast<int>(AIPersonas::Vedeviz); ++persona, ++row) {
            engine::GameObject& object = AddRow(root, "ChooseAIButton", row);
            auto* button = object.AddComponent<ChooseAIButton>();
            button->Manager = chooser;
            button->WhichOne = static_cast<AIPersonas>(persona);
            button->Title = &AddLabel(object);
            column.push_back(button);
        }
        engine::GameObject& back = AddRow(root, "BackButton", row);
        AddLabel(back).text = Constants::GetRandomString(RandomStrings::Back);
        auto* backButton = back.AddComponent<engine::Button>();
        backButton->onClick.AddListener([handle = engine::Handle<ChooseAI>(chooser)] {
            if (ChooseAI* alive = handle.get()) alive->BackButtonPressed();
        });
        column.push_back(backButton);
        for (std::size_t i = 0; i < column.size(); ++i) {
            column[i]->navigation.up = column[(i + column.size() - 1) % column.size()];
            column[i]->navigation.down = column[(i + 1) % column.size()];
        }
    });
}
