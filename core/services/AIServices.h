#pragma once
// What the arena and the match ask of the computer opponents. The personalities are in
// AIPersonalities.h and the grid search in core/PathFinding.h; the opponent subsystem installs
// the controller.

#include "core/Coord.h"
#include "core/PlayerBase.h"
#include "core/services/Service.h"
#include "engine/Component.h"

class AIServices {
public:
    virtual ~AIServices() = default;

    // Attaches a computer-player controller to the player and binds it; none without opponents.
    virtual engine::Component* AddAIController(PlayerBase& player) {
        (void)player;
        return nullptr;
    }
    // A defence block of that computer player was destroyed: its cell joins the rebuild list.
    virtual void DefenseBlockSploded(int ownerPlayerNum, Coord pos) { (void)ownerPlayerNum, (void)pos; }
};

inline AIServices& AI() {
    return Service<AIServices>::Get();
}
