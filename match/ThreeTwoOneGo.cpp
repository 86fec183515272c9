/*
 * Runs the count-in as a chain of timed steps and holds the players until it ends or is cut short.
 * Start freezes them, notes their cells and schedules Three by name; from there each step gives
 * CallFader a callback that starts the next, down to Done, which destroys the object. Update
 * compares the players' cells with the noted ones and jumps to Go at the first difference.
 */
#include "match/ThreeTwoOneGo.h"

#include "arena/Block.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "core/services/FrontEndServices.h"
#include "engine/Camera.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "match/GameMaster.h"
#include "match/Immobiliser.h"
#include "match/Player.h"

namespace {

const OldMatch* CurrentMatch() {
    const GameMaster* gm = GameMaster::Current();
    return gm ? gm->_Match.get() : nullptr;
}

template <class F>
void ForEachPlayer(F&& visit) {
    if (!Refs::Ref) return;
    for (const auto& [num, handle] : Refs::Ref->Players) {
        const Player* player = dynamic_cast<const Player*>(handle.get());
        // A player without a block is passed over, so it is neither noted at the start nor
        // compared later.
        if (const Block* body = player ? player->_Block.get() : nullptr) visit(num, body->Position);
    }
}

}  // namespace

void ThreeTwoOneGo::Awake() {
    Instance = this;
    // Invoke looks methods up by these names, so they must match the strings used in Start.
    RegisterMethod("DeleteMatchFound", &ThreeTwoOneGo::DeleteMatchFound);
    RegisterMethod("Three", &ThreeTwoOneGo::Three);
}

void ThreeTwoOneGo::Start() {
    if (NoIntro) {
        // Leaves before anybody is frozen, so there is nobody to release.
        Done();
        return;
    }
    Immobiliser::ImmobilisePlayers(true);
    // Noted ahead of the tutorial and rematch exits, because Update compares cells in those cases
    // too.
    SetInitialPositions();
    const OldMatch* match = CurrentMatch();
    // A tutorial match stays frozen: its script decides what comes next.
    if (match && match->MatchType == SpecialMatchType::Tutorial) return;
    if (match && match->CurrentRound.Rematch) {
        Invoke("Three", RematchWait);
        return;
    }
    MatchFound();
    Invoke("DeleteMatchFound", SplashTime);
    // The splash and the count run on separate timers: the splash goes after 2.2 s, while Three
    // waits for the sting's length, or 0 when none is given.
    Invoke("Three", FrontEnd().FoundMatchStingLength().value_or(0));
}

void ThreeTwoOneGo::Update() {
    // Until skipped, "GO!" included: a step while it shows still cuts it short.
    if (skipped || !AnyPlayerHasMoved()) return;
    Go();
    FrontEnd().GotoGo();
    // A player who has stepped usually stays off the noted cell, so without this flag every frame
    // would start the "GO!" fade again.
    skipped = true;
}

void ThreeTwoOneGo::SetInitialPositions() {
    InitialPlayerPositions.clear();
    ForEachPlayer([this](int num, Coord cell) { InitialPlayerPositions.insert_or_assign(num, cell); });
}

bool ThreeTwoOneGo::AnyPlayerHasMoved() const {
    bool moved = false;
    ForEachPlayer([&](int num, Coord cell) {
        auto found = InitialPlayerPositions.find(num);
        // A player number missing from the start positions has nothing to compare with and does
        // not count as a move.
        if (found != InitialPlayerPositions.end() && found->second != cell) moved = true;
    });
    return moved;
}

void ThreeTwoOneGo::MatchFound() {
    FrontEnd().PlaySting(Stings::FoundMatch);
    const std::string& versus =
        Refs::Ref && Refs::Ref->_Prefabs ? Refs::Ref->_Prefabs->Versus : Prefabs().Versus;
    MatchFoundOb = engine::Instantiate(versus);
}

void ThreeTwoOneGo::DeleteMatchFound() {
    if (MatchFoundOb) engine::Destroy(MatchFoundOb.get());
}

void ThreeTwoOneGo::Three() {
    FrontEnd().StartMusic();
    CallFader(ThreeTime, "3", [this] { Two(); });
}

void ThreeTwoOneGo::Two() {
    CallFader(TwoTime, "2", [this] { One(); });
}

void ThreeTwoOneGo::One() {
    CallFader(OneTime, "1", [this] { Go(); });
}

void ThreeTwoOneGo::Go() {
    // Players are released before the fade begins, so they can already step while "GO!" is on
    // screen.
    Immobiliser::ImmobilisePlayers(false);
    CallFader(GoTime, "GO!", [this] { Done(); });
}

void ThreeTwoOneGo::Done() {
    engine::Destroy(gameObject());
}

void ThreeTwoOneGo::CentreOnCamera(engine::TextMesh& label) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 centre = camera->gameObject()->transform().position();
    label.gameObject()->transform().SetPosition({centre.x, centre.y, 0});
}

void ThreeTwoOneGo::CallFader(float delay, const std::string& message, EmptyCallback callback) {
    if (engine::TextMesh* label = StartMessage.get()) {
        CentreOnCamera(*label);
        label->text = message;
    }
    FadeThingInOut* fader = Fader.get();
    if (!fader) {
        // Without its fader the count-in still counts: straight on to the next step.
        if (callback) callback();
        return;
    }
    fader->SetAlphas(1);
    fader->Visible = true;
    fader->Fade(false, delay, std::move(callback));
}
