/*
 * Passes the calls of the arena, the match and the menus on to the tutorial pieces, and holds
 * almost no logic or state of its own. BuildArenaScene creates the pieces of one arena; the later
 * calls find them through their static Instance handles. A piece may be absent from the current
 * scene, so each of those calls tests its handle first and then does nothing, logs, or carries on
 * without the piece. Install has to run once before the service can be asked for.
 */
#include "tutorial/TutorialService.h"

#include <memory>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "match/CameraManager.h"
#include "match/InMatchDisplay.h"
#include "tutorial/ArenaFraming.h"
#include "tutorial/ConTute.h"
#include "tutorial/ConTuteShortcuts.h"
#include "tutorial/ConTuteTriggers.h"
#include "tutorial/GoalOutlineManager.h"
#include "tutorial/HybridTutorial.h"
#include "tutorial/InterTitleMan.h"
#include "tutorial/MissionMaster.h"
#include "tutorial/ProperTutorialMan.h"
#include "tutorial/RightSideMessager.h"
#include "tutorial/Speechifier.h"
#include "tutorial/TuteDemoController.h"
#include "tutorial/TutorialButtons.h"
#include "tutorial/TutorialTemplates.h"
#include "tutorial/ZoomCamOnBase.h"

namespace {

// Waits for the card's own routine to finish and only then calls back. The texts and the callback
// are taken by value because the coroutine outlives the call that starts it; references to the
// caller's strings could dangle by the time it resumes.
engine::Routine CardThenCall(InterTitleMan& cards, std::string msg, std::string subtitle, bool dontdestroy,
                             EmptyCallback whenTapped) {
    co_await cards.StartRoutine(cards.ShowInterTitle(std::move(msg), std::move(subtitle), dontdestroy));
    if (whenTapped) whenTapped();
}

}  // namespace

void TutorialService::TutorialButtonPressed() { HybridTutorial::TutorialButtonPressed(); }

void TutorialService::BuildArenaScene(engine::GameObject& conTute) {
    engine::GameObject* pieces = engine::CreateGameObject("Tutorials");
    pieces->AddComponent<ConTuteTriggers>();
    pieces->AddComponent<EnterConTute>();
    pieces->AddComponent<RightSideMessager>();
    pieces->AddComponent<InterTitleMan>();
    pieces->AddComponent<ZoomCamOnBase>();
    // Added but switched off, so that ShowSkipTuteLevel can find it and turn it on for the
    // missions alone. TuteDemoController below waits in the same way for EnableTuteDemo.
    pieces->AddComponent<SkipProperTuteLvl>()->SetEnabled(false);
    engine::CreateGameObject("SkipTutorial")->AddComponent<SkipTutorial>();
    GoalOutlineManager::Build();
    MissionMaster::Build();
    Speechifier::Build();
    TutorialButtons::Build();
    pieces->AddComponent<TuteDemoController>()->SetEnabled(false);
    // The intro replay hands over in slow motion; every arena starts at normal speed.
    engine::Time::timeScale = 1;
    ConTute::AddTo(conTute);
    conTute.AddComponent<ExitConTute>();
}

void TutorialService::StartConventionalTurorial() {
    if (ConTute* driver = ConTute::Instance.get()) {
        driver->StartConventionalTurorial();
    } else {
        engine::Log::Error("A guided tutorial was asked for in an arena without its driver");
    }
}

void TutorialService::ActionPressed(int playernum) { ConTuteTriggers::ActionPressed(playernum); }

void TutorialService::ShowInterTitle(const std::string& msg, const std::string& subtitle, bool dontdestroy,
                                     EmptyCallback whenTapped) {
    InterTitleMan* cards = InterTitleMan::Instance.get();
    if (!cards) {
        engine::Log::Warning("No title cards in this scene; \"" + msg + "\" is skipped");
        // Callers continue their sequence from the callback, so it must run even when no card can
        // be shown; otherwise they would wait for a tap that cannot come.
        if (whenTapped) whenTapped();
        return;
    }
    // The routine is started on the card manager, since this service is not a component and has no
    // routines of its own.
    cards->StartRoutine(CardThenCall(*cards, msg, subtitle, dontdestroy, std::move(whenTapped)));
}

void TutorialService::LoadTuteMap() { ProperTutorialMan::LoadTuteMap(); }

void TutorialService::CleanUp() { ProperTutorialMan::CleanUp(); }

void TutorialService::EnteredMainMenu() {
    ProperTutorialMan::EnteredMainMenu();
    HybridTutorial::DropUnadoptedMenuMusic();
}

void TutorialService::ShowSkipTuteLevel(bool shown) {
    if (SkipProperTuteLvl* skip = SkipProperTuteLvl::Instance.get()) skip->SetEnabled(shown);
}

// Leaves the view as it is when the scene has no camera manager or no main camera. The room kept
// at the top is worked out from the score display's own constants, half the font size plus 10
// pixels below ScoreTop, so it follows when the scores are moved or resized.
void TutorialService::FrameMissionArena() {
    CameraManager* framing = CameraManager::Instance.get();
    engine::Camera* camera = engine::Camera::main();
    if (!framing || !camera) return;
    // The scores and the buttons along the top stand above the map; the goal outlines and the
    // map's frame, just outside its cells, keep a margin from the canvas's edges.
    const float scoresBottom = InMatchDisplay::ScoreTop + InMatchDisplay::ScoreFontSize / 2.0f + 10;
    ArenaFraming::FrameLeavingRoom(*framing, *camera, {.TopPixels = scoresBottom, .Margin = 0.5f});
}

void TutorialService::EnableTuteDemo() {
    if (TuteDemoController* intro = TuteDemoController::Instance.get()) intro->SetEnabled(true);
}

void TutorialService::TuteDemoPlayerDied() {
    if (TuteDemoController* intro = TuteDemoController::Instance.get()) intro->PlayerDied();
}

void TutorialService::Install() {
    // The templates go first, so that they are in place before anything can reach the service.
    TutorialTemplates::Register();
    Service<TutorialServices>::Install(std::make_unique<TutorialService>());
}
