#pragma once
// Which seats of a local match computer players take, from the command line:
//     --opponent NAME      player 2 (the right side) is a computer player with that personality
//     --computer 1:NAME    so is player 1 (the left side); 2:NAME is the same as --opponent
// NAME is a personality's name ("Dueler") or display name ("duelomatic").

#include <optional>
#include <string>

#include "core/services/AIPersonalities.h"

class GameMaster;

struct ComputerSeats {
    std::optional<AIPersonas> player1;
    std::optional<AIPersonas> player2;

    bool Any() const { return player1 || player2; }

    // False, with the reason in error, for a name that is no personality.
    bool SetOpponent(const std::string& name, std::string& error);
    // "P:NAME" with P 1 or 2.
    bool SetComputer(const std::string& seatAndName, std::string& error);

    // Turns the seats of the current match, just launched, into computer players: each takes the
    // personality, its name and (player 2) its colour, as a match against the computer does.
    void Seat(GameMaster& gm) const;
};
