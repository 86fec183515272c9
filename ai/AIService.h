#pragma once
// The computer opponents as the arena, the match and the tutorials reach them: it attaches a
// controller (with its traversal-cost component) to a computer player when it is spawned, passes
// on destroyed defence blocks and the guided tutorial's commands.

#include "core/services/AIServices.h"

class AIController;

class AIService : public AIServices {
public:
    // Makes this the opponents' service of the process.
    static void Install();
    // The controller of that player of the current arena; null when it has none.
    static AIController* ControllerOf(int playernum);

    engine::Component* AddAIController(PlayerBase& player) override;
    void DefenseBlockSploded(int ownerPlayerNum, Coord pos) override;
    void BuyThis(int playernum, Things whattobuy) override;
    void PlaceHere(int playernum, Coord here) override;
    void BuildSecondReactor(int playernum, Coord wallpos, Coord reactpos) override;
    void PlayOn(int playernum) override;
    void GoHere(int playernum, Coord here) override;
    bool IsPassive(int playernum) const override;
};
