/*
 * Connects the arena to the match layer in two directions. Questions about the match are looked up
 * afresh on each call through CurrentMatch, so nothing here goes stale when the launcher changes
 * matches. Events go the other way: each Record method wraps its arguments in a new action object
 * and hands it to GameRecorder.
 */
#include "match/MatchArenaServices.h"

#include "match/GameMaster.h"
#include "match/GameRecorder.h"
#include "match/PlayBack.h"

namespace {
// Null when there is no launcher or it has no match; the callers then answer false. The pointer is
// borrowed from the launcher, so use it within the call and do not store it.
const OldMatch* CurrentMatch() {
    const GameMaster* gm = GameMaster::Current();
    return gm ? gm->_Match.get() : nullptr;
}
}  // namespace

bool MatchArenaServices::ProperTutorial() const {
    const OldMatch* match = CurrentMatch();
    return match && match->ProperTutorial;
}

bool MatchArenaServices::GuidedTutorial() const {
    const OldMatch* match = CurrentMatch();
    return match && match->MatchType == SpecialMatchType::ConTute;
}

bool MatchArenaServices::TutorialMatch() const {
    const OldMatch* match = CurrentMatch();
    return match && match->MatchType == SpecialMatchType::Tutorial;
}

bool MatchArenaServices::OnlineWithRemotePlayers() const {
    const OldMatch* match = CurrentMatch();
    // The type is tested first, so a match of another type answers false without its players being
    // looked at.
    return match && match->MatchType == SpecialMatchType::Online && match->DoesMatchHaveRemotePlayers();
}


bool MatchArenaServices::RoundOver() const {
    const OldMatch* match = CurrentMatch();
    return match && match->CurrentRound.RoundOver;
}

// A static playback flag, independent of the current match.
bool MatchArenaServices::PlaybackSoundsOff() const { return PlayBack::noSFX; }

bool MatchArenaServices::Recording() const { return GameRecorder::Recording; }

void MatchArenaServices::RecordBlockSplode(int playernum, Coord pos) {
    GameRecorder::RecordAction(std::make_shared<RecordedActionBlockDie>(playernum, pos));
}

void MatchArenaServices::RecordBuy(int playernum, Things ting, Coord shoppos) {
    // The constructors take their arguments in another order than these methods: here the shop
    // position goes before the item.
    GameRecorder::RecordAction(std::make_shared<RecordedActionBuy>(playernum, shoppos, ting));
}

void MatchArenaServices::RecordSell(int playernum, Coord shoppos) {
    GameRecorder::RecordAction(std::make_shared<RecordedActionSell>(playernum, shoppos));
}

void MatchArenaServices::RecordPlace(int playernum, Things ting, Coord pos, Direction facing, float hp) {
    // The item goes last here, after the facing and the health.
    GameRecorder::RecordAction(std::make_shared<RecordedActionPlace>(playernum, pos, facing, hp, ting));
}

void MatchArenaServices::RecordPickup(int playernum, Things ting, Coord pos, float health) {
    GameRecorder::RecordAction(std::make_shared<RecordedActionPickup>(playernum, pos, ting, health));
}

void MatchArenaServices::RecordZaptorOn(int playernum, Coord pos) {
    GameRecorder::RecordAction(std::make_shared<RecordedActionZaptorOn>(playernum, pos));
}

void MatchArenaServices::RecordZaptorOff(int playernum, Coord pos) {
    GameRecorder::RecordAction(std::make_shared<RecordedActionZaptorOff>(playernum, pos));
}
