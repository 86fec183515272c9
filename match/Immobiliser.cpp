#include "match/Immobiliser.h"

#include "core/References.h"
#include "match/Move.h"
#include "match/Player.h"

void Immobiliser::ImmobilisePlayers(bool immobileornot) {
    if (!Refs::Ref) return;
    for (const auto& [num, handle] : Refs::Ref->Players) {
        const Player* player = dynamic_cast<const Player*>(handle.get());
        if (Move* move = player ? player->_Move.get() : nullptr) move->Immobile = immobileornot;
    }
}
