#pragma once
// Answers the arena's questions about the match being played from the launcher's current match.

#include "arena/ArenaMatchServices.h"

class MatchArenaServices : public ArenaMatchServices {
public:
    bool ProperTutorial() const override;
    bool GuidedTutorial() const override;
    bool TutorialMatch() const override;
    bool OnlineWithRemotePlayers() const override;
    bool Recording() const override;
    bool RoundOver() const override;
};
