#include "match/MatchArenaServices.h"

#include "match/GameMaster.h"
#include "match/GameRecorder.h"

namespace {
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
    return match && match->MatchType == SpecialMatchType::Online && match->DoesMatchHaveRemotePlayers();
}

bool MatchArenaServices::Recording() const { return GameRecorder::Recording; }

bool MatchArenaServices::RoundOver() const {
    const OldMatch* match = CurrentMatch();
    return match && match->CurrentRound.RoundOver;
}
