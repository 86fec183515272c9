/*
 * Steps a per-side player count and shows it; clamping comes before the text, so Increase at 36
 * leaves "36V36" and Decrease at 1 leaves "1V1".
 */
#include "match/LocalMultiMulti.h"

#include <algorithm>
#include <string>

void LocalMultiMulti::Increase() {
    ++NumPlayersPerTeam;
    ClampDatBoi();
    SetTxt();
}

void LocalMultiMulti::Decrease() {
    --NumPlayersPerTeam;
    ClampDatBoi();
    SetTxt();
}

void LocalMultiMulti::ClampDatBoi() { NumPlayersPerTeam = std::clamp(NumPlayersPerTeam, MinPerTeam, MaxPerTeam); }

void LocalMultiMulti::SetTxt() {
    const std::string count = std::to_string(NumPlayersPerTeam);
    if (engine::Text* text = howManyText.get()) text->text = count + "V" + count;
}
