/*
 * Stages the intro replay over a running playback. Awake prepares the captions, Start takes over
 * the music, the game rule and the bases and starts TestPlayBackSkip, which walks the Schedule.
 * Meanwhile Update and PlayerDied watch for the end, and both lead to HandOver, whose flag lets
 * only the first call through. OnDestroy gives the game rule back.
 */
#include "tutorial/TuteDemoController.h"

#include <optional>
#include <utility>

#include "arena/BaseManager.h"
#include "arena/Infrastructure.h"
#include "core/Constants.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "maps/MatchGameOptionsData.h"
#include "match/PlayBack.h"
#include "match/Player.h"
#include "match/PlayerInGameName.h"
#include "tutorial/HybridTutorial.h"

void TuteDemoMessage::Init(const TuteDemoMessageData& data) {
    if (Txt) {
        Txt->SetEnabled(false);
        Txt->text = data.Message;
    }
    StartRoutine(ShowThenGo());
}

engine::Routine TuteDemoMessage::ShowThenGo() {
    co_await engine::WaitSeconds(ShowAfter);
    if (Txt) Txt->SetEnabled(true);
    if (Bg) Bg->SetActive(true);
    // This wait counts real seconds, so the slow motion that Proceed sets does not stretch the
    // caption's stay.
    co_await engine::WaitRealSeconds(StayFor);
    engine::Destroy(gameObject());
}

void TuteDemoController::Awake() {
    Instance = this;
    using R = RandomStrings;
    // The order matters: the caption numbers in Schedule are indexes into this list, 0 to 4.
    for (auto [time, key] : {std::pair{2.0f, R::FastPacedPVP}, std::pair{19.0f, R::BuildYourBase},
                             std::pair{30.0f, R::EarnEnergy}, std::pair{74.0f, R::BuildZaptors},
                             std::pair{89.0f, R::DestroyYourOpponent}})
        Messages.emplace_back(time, Constants::GetRandomString(key));
}

void TuteDemoController::Start() {
    // The menu's music plays on through the replay, and goes with its arena.
    if (engine::GameObject* music = HybridTutorial::MenuMusic.get()) music->transform().SetParent(&transform());
    // The intro's own rule, given back when the arena goes.
    MatchGameOptionsData& options = Refs::Ref->GenericGameOptions();
    // The old value has to be read before the next line overwrites it, since OnDestroy restores
    // from it.
    blocksGoOnDeathBefore = options.BlocksGoOnDeath;
    options.BlocksGoOnDeath = true;
    if (BaseManager* bases = BaseManager::Instance.get()) {
        RedBase = bases->GetABaseOfThisTeam(1);
        BlueBase = bases->GetABaseOfThisTeam(2);
    }
    StartRoutine(TestPlayBackSkip());
}

void TuteDemoController::OnDestroy() {
    // When the arena is torn down the references may already be gone, and then there is nothing to
    // restore.
    if (Refs::Ref) Refs::Ref->GenericGameOptions().BlocksGoOnDeath = blocksGoOnDeathBefore;
}

namespace {

// One moment of the intro: the playback jumps (when it does), the bases get their energy (when
// set), the caption shows, and the schedule waits before the next moment.
struct Moment {
    std::optional<float> jumpTo;
    float pauseBeforeCaption;
    std::optional<std::pair<int, int>> energy;  // red, blue
    int caption;
    float waitAfter;
};

// The first moment jumps to 4, waits 1 s, shows caption 0 and waits 6 s before the jump to 23. The
// third has no jump, so its caption comes 5 s further into the stretch that began at 23. The waits
// add up to 1 + 6 + 5 + 5 + 6 = 23 s. A new moment needs a caption index that Awake fills.
constexpr Moment Schedule[] = {
    {4.0f, 1, std::nullopt, 0, 6},
    {23.0f, 0, std::pair{10, 9}, 1, 5},
    {std::nullopt, 0, std::nullopt, 2, 5},
    {74.0f, 0, std::pair{32, 35}, 3, 6},
    {87.0f, 0, std::pair{16, 32}, 4, 0},
};

}  // namespace

engine::Routine TuteDemoController::TestPlayBackSkip() {
    co_await engine::NextFrame();
    if (Refs::Ref) {
        // The cast gives null for an empty handle as well as for an entry that is not a Player, so
        // both are passed over.
        for (const auto& [num, handle] : Refs::Ref->Players)
            if (const Player* player = dynamic_cast<const Player*>(handle.get()); player && player->NameDisplay)
                player->NameDisplay->gameObject()->SetActive(false);
    }
    for (const Moment& moment : Schedule) {
        if (PlayBack* playback = PlayBack::Instance.get(); playback && moment.jumpTo)
            playback->JumpToThisTime(*moment.jumpTo);
        // Waits of zero are left out altogether, so energy and caption follow in the same frame as
        // the jump.
        if (moment.pauseBeforeCaption > 0) co_await engine::WaitSeconds(moment.pauseBeforeCaption);
        if (moment.energy) SetBasesEnergy(moment.energy->first, moment.energy->second);
        EnactMessage(Messages[moment.caption]);
        if (moment.waitAfter > 0) co_await engine::WaitSeconds(moment.waitAfter);
    }
}

void TuteDemoController::SetBasesEnergy(int redamount, int blueamount) {
    SetAbaseEnergy(RedBase.get(), redamount);
    SetAbaseEnergy(BlueBase.get(), blueamount);
}

void TuteDemoController::SetAbaseEnergy(Infrastructure* infra, int amount) {
    // The base takes a change and not a total, so the difference is passed: a target of 10 with 14
    // in reserve gives -4.
    if (infra) infra->AlterEnergyAmount(amount - infra->EnergyReserve, {0, 0, 0});
}

void TuteDemoController::EnactMessage(const TuteDemoMessageData& msgdata) {
    const Prefabs* prefabs = Refs::Ref ? Refs::Ref->_Prefabs.get() : nullptr;
    if (auto* caption = prefabs ? engine::Instantiate<TuteDemoMessage>(prefabs->TuteDemoMessage) : nullptr)
        caption->Init(msgdata);
}

void TuteDemoController::Update() {
    if (engine::Input::GetKey(engine::KeyCode::LeftShift) && engine::Input::GetKeyDown(engine::KeyCode::K)) {
        HandOver();
        return;
    }
    // A recording that ends without a death still hands over.
    const PlayBack* playback = PlayBack::Instance.get();
    // A death close to the end of the recording keeps its slow-motion pause, because proceeding
    // holds this back until Proceed hands over itself.
    if (playback && playback->Finished() && !proceeding) HandOver();
}

void TuteDemoController::PlayerDied() {
    // A second death must not start the pause again, and one after the hand-over must not slow
    // time for what comes next.
    if (proceeding || handedOver) return;
    proceeding = true;
    StartRoutine(Proceed());
}

engine::Routine TuteDemoController::Proceed() {
    engine::Time::timeScale = Constants::SlowMoTimeScale;
    co_await engine::WaitSeconds(DeathPause);
    HandOver();
}

void TuteDemoController::HandOver() {
    if (handedOver) return;
    // Set before the call, so that nothing ReplayDone sets off can hand over a second time.
    handedOver = true;
    HybridTutorial::ReplayDone();
}
