/*
 * Holds a team's members and gives each a body from a shared bag, so bodies repeat only once all
 * have been handed out. Each refill raises the colour offset, which tells apart members who share
 * a body.
 */
#include "arena/Team.h"

#include <algorithm>
#include <string>

#include "arena/ArenaPlayer.h"
#include "core/Constants.h"
#include "engine/Log.h"

namespace {
// Relies on Pig being the last body; one added after it would not be handed out.
constexpr int kBodyCount = static_cast<int>(Characters::Pig) + 1;
}

void Team::AddNewMember(ArenaPlayer& playa) {
    // Returning early keeps a repeated join from using up a second body.
    if (Members.contains(playa.GetPlayerNum())) return;
    Members.insert_or_assign(playa.GetPlayerNum(), engine::Handle<ArenaPlayer>(&playa));
    SetAppearanceInTeam(playa);
}

void Team::SetAppearanceInTeam(ArenaPlayer& playa) {
    // Refilled before the offset is read, so the first member of a new round already gets the new
    // offset.
    if (AvailableBodyIndices.empty()) FillBag();
    PlayerAppearance& looks = playa.GetAppearance();
    looks.Colour = Color;
    looks.ColorOffset = bodyIterationsDoneSoFar;
    auto chosen = std::find(AvailableBodyIndices.begin(), AvailableBodyIndices.end(), looks.BodyNum);
    if (chosen == AvailableBodyIndices.end()) {
        // A valid body that is already taken is replaced silently: if two members ask for body 2
        // from a full bag, the second gets 0.
        chosen = AvailableBodyIndices.begin();
        // Records come from files and peers too: a number that names no body is worth a line.
        if (!IsValidCharacter(looks.BodyNum))
            engine::Log::Warning("Player " + std::to_string(playa.GetPlayerNum()) + " asked for body " +
                                 std::to_string(looks.BodyNum) + ", which is none; it takes body " +
                                 std::to_string(*chosen));
        looks.BodyNum = *chosen;
    }
    AvailableBodyIndices.erase(chosen);
}

void Team::FillBag() {
    AvailableBodyIndices.clear();
    for (int body = 0; body < kBodyCount; ++body) AvailableBodyIndices.push_back(body);
    ++bodyIterationsDoneSoFar;
}

ArenaPlayer* Team::GetFirstMember() const {
    return Members.empty() ? nullptr : Members.begin()->second.get();
}

bool Team::AreWeAllDead() const {
    // These two numbers always count as dead, as does a team with no members.
    if (TeamNum == Constants::NeutralPlayerNum || TeamNum == Constants::UniversalPlayerNum) return true;
    return std::all_of(Members.begin(), Members.end(), [](const auto& member) {
        const ArenaPlayer* player = member.second.get();
        return !player || player->IAmDead;
    });
}
