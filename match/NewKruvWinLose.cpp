#include "match/NewKruvWinLose.h"

#include "core/Prefabs.h"
#include "core/References.h"
#include "engine/Camera.h"
#include "engine/Templates.h"
#include "arena/BaseManager.h"
#include "arena/Infrastructure.h"
#include "arena/zaptor/ZaptorBeam.h"
#include "engine/World.h"
#include "match/DisplayScore.h"
#include "match/Player.h"

namespace {

void SetUpSide(const engine::Handle<WinLoseAnimationParticipant>& side, Player* playa,
               engine::OrderedMap<int, engine::Handle<WinLoseAnimationParticipant>>& players) {
    if (!side) return;
    if (!playa) {
        side->gameObject()->SetActive(false);
        return;
    }
    side->Init(*playa);
    players.insert_or_assign(playa->GetPlayerNum(), side);
}

// Whether the player's base stands right of the screen's middle (x): a player who played on the
// right keeps the right-hand side of the screen, wherever the round left them standing.
bool PlayedOnTheRight(const Player& playa, float middle) {
    const Infrastructure* base =
        BaseManager::Instance ? BaseManager::Instance->GetABaseOfThisTeam(playa.PlayerTeamNum()) : nullptr;
    return base && base->transform().position().x > middle;
}

}  // namespace

void NewKruvWinLose::Start() {
    const std::string& menu =
        Refs::Ref && Refs::Ref->_Prefabs ? Refs::Ref->_Prefabs->WinLoseMenu : Prefabs().WinLoseMenu;
    engine::Instantiate(menu);
}

void NewKruvWinLose::Init(Player* winner, Player* loser) {
    Instance = this;
    // The two sides stand either side of the middle of the framed arena.
    if (const engine::Camera* camera = engine::Camera::main()) {
        const engine::Vector3 centre = camera->gameObject()->transform().position();
        gameObject()->transform().SetPosition({centre.x, centre.y, 0});
        if (winner && Winner && Loser && PlayedOnTheRight(*winner, centre.x) !=
                                             (Winner->transform().localPosition().x > 0)) {
            const engine::Vector3 left = Winner->transform().localPosition();
            Winner->transform().SetLocalPosition(Loser->transform().localPosition());
            Loser->transform().SetLocalPosition(left);
        }
    }
    // The scores along the top agree with the banners from the moment the round is decided.
    for (DisplayScore* scores : engine::FindObjectsOfType<DisplayScore>()) scores->ShowScores();
    if (KruvZaptorBeam* beam = Zaptor.get()) {
        if (winner) beam->SetColour(winner->Colour);
        beam->gameObject()->SetActive(winner && loser);
    }
    players.clear();
    SetUpSide(Winner, winner, players);
    SetUpSide(Loser, loser, players);
}

void NewKruvWinLose::ReadyChanged(int playernum, RematchReadyState state) {
    NewKruvWinLose* screen = Instance.get();
    if (!screen) return;
    auto found = screen->players.find(playernum);
    if (found == screen->players.end() || !found->second) return;
    if (Rematch* tick = found->second->RematchReady.get()) tick->RematchChanged(state);
}
