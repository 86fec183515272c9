/*
 * Decides what players may do during a tutorial step and when each half of it is done. The driver
 * calls Activate once as a step is shown, which sets the restrictions through Allow, then calls
 * Check every frame. Check asks CheckRed and CheckBlue, which the step kinds override to look for
 * a press, a held block or blocks on set squares. The results are kept in redDone and blueDone,
 * and the driver may set blueDone itself for a computer player.
 */
#include "tutorial/ConTuteMessage.h"

#include <algorithm>

#include "arena/Block.h"
#include "arena/build/Build.h"
#include "core/References.h"
#include "engine/AudioSource.h"
#include "engine/Input.h"
#include "match/Immobiliser.h"
#include "match/Player.h"
#include "tutorial/ConTute.h"
#include "tutorial/ConTuteTriggers.h"

namespace {

// Null when the references, the player or its Build is missing.
Build* BuildOf(int playerindex) {
    const Player* player = Refs::Ref ? Refs::Ref->GetPlayer<Player>(playerindex) : nullptr;
    return player ? player->_Build.get() : nullptr;
}

// The player's own block on the square when it is of that kind.
Block* OwnBlock(Coord square, int playerindex, Things ting) {
    Block* block = Refs::Ref ? Refs::Ref->_SolidsGrid.GetThingHere(square, playerindex) : nullptr;
    return block && block->WhatAmI == ting ? block : nullptr;
}

// The restrictions every kind of step starts from: no selling; buying and placing as given.
void Allow(bool immobile, const std::vector<Things>& buyable, bool canPlace) {
    // Sets all four restrictions every time, so none carries over from the step before.
    Immobiliser::ImmobilisePlayers(immobile);
    Immobiliser::PlayersCanOnlyBuyThis(true, buyable);
    Immobiliser::PlayersCantSell(true);
    Immobiliser::PlayersCantPlace(!canPlace);
}

}  // namespace

ConTuteMessage::ConTuteMessage(MultiLangMessage msg, bool immob, std::optional<int> highlight, std::optional<int> mask,
                               bool restrictPickup)
    : Message(std::move(msg)), Highlight(highlight), Mask(mask), RestrictPickup(restrictPickup), Immob(immob) {}

// The empty list still goes with a restriction that is switched on, so nothing can be bought.
// PlayOn passes false with an empty list to lift it.
void ConTuteMessage::Activate() { Allow(Immob, {}, false); }

// Reads the prompt from the driver at each check, so it picks up the one SetTwoPlayer swaps in.
bool ConTuteMessage::CheckRed(ConTute& contute) { return CheckAOnController(1, contute.PressARed.get(), contute); }

bool ConTuteMessage::CheckBlue(ConTute& contute) { return CheckAOnController(2, contute.PressABlue.get(), contute); }

// A finished half is latched and not tested again. Red can press in one frame and blue many frames
// later, and the step still ends.
bool ConTuteMessage::Check(ConTute& contute) {
    if (!redDone) redDone = CheckRed(contute);
    if (!blueDone) blueDone = CheckBlue(contute);
    if (contute.SinglePlayer && redDone && !blueDone) contute.SpeedUpAI();
    return redDone && blueDone;
}

bool ConTuteMessage::CheckAOnController(int playerindex, engine::GameObject* pressAmessage, ConTute& contute) {
    const bool pressed = ConTuteTriggers::IsThisPlayerDownThisFrame(playerindex) ||
                         (playerindex == 1 && engine::Input::GetKeyDown(engine::KeyCode::Space)) ||
                         (playerindex == 2 && engine::Input::GetKeyDown(engine::KeyCode::Return));
    // Hidden in the frame of the press, the prompt stays hidden because this half is no longer
    // polled. The first check of the next plain step brings it back.
    if (pressAmessage) pressAmessage->SetActive(!pressed);
    if (pressed && contute.Beep) contute.Beep->Play();
    return pressed;
}

void ConTuteMessage::MarkDone(int playerindex, ConTute& contute) const {
    if (Highlight) {
        const auto& highlights = contute.GetHighLights(playerindex);
        // An index outside the list is ignored, and the done marker below still shows.
        if (*Highlight >= 0 && *Highlight < int(highlights.size()) && highlights[*Highlight])
            highlights[*Highlight]->SetActive(false);
    }
    if (engine::GameObject* done = contute.GetDone(playerindex)) done->SetActive(true);
}

ConTuteMessageBuy::ConTuteMessageBuy(MultiLangMessage msg, Things ting, std::optional<int> highlight)
    : ConTuteMessage(std::move(msg), false, highlight, std::nullopt, false), ting(ting) {}

// Placing is off, so the bought block stays in hand for Bought to see.
void ConTuteMessageBuy::Activate() { Allow(false, {ting}, false); }

bool ConTuteMessageBuy::Bought(int playerindex, ConTute& contute) const {
    const Build* build = BuildOf(playerindex);
    if (!build || !build->AreYeHoldin()) return false;
    MarkDone(playerindex, contute);
    return true;
}

// The final true is restrictPickup: when the step ends, Advance restricts every block, including
// the ones just placed.
ConTuteMessagePlace::ConTuteMessagePlace(MultiLangMessage msg, Things ting, Coord redcord, Coord bluecord,
                                         std::optional<int> highlight)
    : ConTuteMessage(std::move(msg), false, highlight, std::nullopt, true), ting(ting), redcord(redcord),
      bluecord(bluecord) {}

void ConTuteMessagePlace::Activate() { Allow(false, {}, true); }

bool ConTuteMessagePlace::CheckRed(ConTute& contute) {
    if (!Placed(redcord, 1, contute)) return false;
    // Runs once, since returning true latches redDone. This sends the Zaptor command that
    // GiveAICommand held back when the step began.
    if (contute.SinglePlayer && ting == Things::Zaptor) contute.GiveAICommand(true);
    return true;
}

bool ConTuteMessagePlace::Placed(Coord square, int playerindex, ConTute& contute) const {
    Block* block = OwnBlock(square, playerindex, ting);
    if (!block) return false;
    block->Restricted = true;
    MarkDone(playerindex, contute);
    if (Build* build = BuildOf(playerindex)) build->PlaceRestricted = true;
    return true;
}

ConTuteMessageSecondReactor::ConTuteMessageSecondReactor(MultiLangMessage msg, std::optional<int> highlight)
    : ConTuteMessage(std::move(msg), false, highlight, std::nullopt, false) {}

void ConTuteMessageSecondReactor::Activate() { Allow(false, {Things::Wall, Things::Pgen}, true); }

// Polled every frame until the pair stands. While a block is in hand, its kind is taken off the
// buying list, which is what limits each kind to one.
bool ConTuteMessageSecondReactor::Built(int column, int playerindex, ConTute& contute) const {
    Build* build = BuildOf(playerindex);
    if (!build) return false;
    for (Things kind : {Things::Pgen, Things::Wall}) {
        auto& list = build->CanOnlyBuyThese;
        const auto found = std::find(list.begin(), list.end(), kind);
        // Holding a reactor turns a list of wall and reactor into wall alone. In the next frame
        // the reactor is not found, so nothing more is erased.
        if (build->WhatAreYeHoldin() == kind && found != list.end()) list.erase(found);
    }
    Block* reactor = OwnBlock({column, ReactorRow}, playerindex, Things::Pgen);
    Block* wall = OwnBlock({column, WallRow}, playerindex, Things::Wall);
    // Each block is restricted as soon as it stands on its square, even while the other is
    // missing.
    if (reactor) reactor->Restricted = true;
    if (wall) wall->Restricted = true;
    if (!reactor || !wall) return false;
    MarkDone(playerindex, contute);
    // Stops this player from buying and placing more while the other half is unfinished.
    build->BuyRestricted = true;
    build->PlaceRestricted = true;
    return true;
}
