#include "tutorial/TutorialService.h"

#include <memory>

#include "engine/Log.h"
#include "engine/World.h"
#include "tutorial/ConTute.h"
#include "tutorial/ConTuteShortcuts.h"
#include "tutorial/ConTuteTriggers.h"
#include "tutorial/GoalOutlineManager.h"
#include "tutorial/InterTitleMan.h"
#include "tutorial/RightSideMessager.h"
#include "tutorial/TutorialTemplates.h"

namespace {

engine::Routine CardThenCall(InterTitleMan& cards, std::string msg, std::string subtitle, bool dontdestroy,
                             EmptyCallback whenTapped) {
    co_await cards.StartRoutine(cards.ShowInterTitle(std::move(msg), std::move(subtitle), dontdestroy));
    if (whenTapped) whenTapped();
}

}  // namespace

void TutorialService::BuildArenaScene(engine::GameObject& conTute) {
    engine::GameObject* pieces = engine::CreateGameObject("Tutorials");
    pieces->AddComponent<ConTuteTriggers>();
    pieces->AddComponent<EnterConTute>();
    pieces->AddComponent<RightSideMessager>();
    pieces->AddComponent<InterTitleMan>();
    GoalOutlineManager::Build();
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
        if (whenTapped) whenTapped();
        return;
    }
    cards->StartRoutine(CardThenCall(*cards, msg, subtitle, dontdestroy, std::move(whenTapped)));
}

void TutorialService::Install() {
    TutorialTemplates::Register();
    Service<TutorialServices>::Install(std::make_unique<TutorialService>());
}
