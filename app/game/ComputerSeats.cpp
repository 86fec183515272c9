/*
 * Turns the names given for computer players into personalities, which the setters only store in
 * player1 and player2 until Seat applies them to the players of a launched match.
 */
#include "app/game/ComputerSeats.h"

#include "ai/Opponents.h"
#include "match/GameMaster.h"
#include "match/PlayerInfoFromNET.h"

namespace {

std::optional<AIPersonas> Persona(const std::string& name, std::string& error) {
    std::optional<AIPersonas> persona = Opponents::Named(name);
    if (!persona) error = "unknown opponent " + name + ": give one of " + Opponents::NameList();
    return persona;
}

void MakeComputer(PlayerInfo& player, AIPersonas persona) {
    player.AI = true;
    player.AddAIPersonality(persona);
}

}  // namespace

bool ComputerSeats::SetOpponent(const std::string& name, std::string& error) {
    player2 = Persona(name, error);
    return player2.has_value();
}

bool ComputerSeats::SetComputer(const std::string& seatAndName, std::string& error) {
    // For "2:Dueler" the seat is "2" and the name "Dueler". A bare "2" also gives seat "2",
    // because substr then takes the whole string; it is the npos test that rejects it.
    const std::size_t colon = seatAndName.find(':');
    const std::string seat = seatAndName.substr(0, colon);
    if (colon == std::string::npos || (seat != "1" && seat != "2")) {
        error = "--computer needs a seat and a personality, e.g. 1:Dueler";
        return false;
    }
    std::optional<AIPersonas>& slot = seat == "1" ? player1 : player2;
    slot = Persona(seatAndName.substr(colon + 1), error);
    return slot.has_value();
}

void ComputerSeats::Seat(GameMaster& gm) const {
    if (!gm._Match || gm._Match->Players.size() < 2) return;
    PlayerInfos& players = gm._Match->Players;
    if (player1) MakeComputer(*players[0], *player1);
    if (player2) {
        MakeComputer(*players[1], *player2);
        // Reads the personality MakeComputer has just added, so it must follow that call; the swap
        // comes after it to compare the final colours.
        players[1]->Appearance.Colour = players[1]->_AIPersonality->ColorsIndex;
        PlayerInfoFromNET::IfSameColorSwap(players);
        gm._Match->VSAI = true;
    }
}
