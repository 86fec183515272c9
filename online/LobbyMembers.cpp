/*
 * Redraws the member list on each LateUpdate from the pending match record and the avatar map, so
 * a change to either shows without being announced.
 */
#include "online/LobbyMembers.h"

#include <algorithm>

#include "online/MatchManager.h"

std::string LobbyMembers::RowText(const PlayerMatchData& pdata) {
    std::string row = pdata.Name;
    row += pdata.Spec ? "  spectating" : "  team " + std::to_string(pdata.Team);
    row += "  score " + std::to_string(pdata.Scr);
    const auto avatar = MatchManager::LobbyPlayers.find(pdata.Num);
    const bool hidden = avatar != MatchManager::LobbyPlayers.end() && avatar->second.Hidden;
    if (hidden) return row + "  (kicked)";
    if (pdata.Rdy) row += "  ready";
    if (avatar != MatchManager::LobbyPlayers.end() && avatar->second.Typing) row += "  typing...";
    return row;
}

void LobbyMembers::LateUpdate() {
    std::vector<const PlayerMatchData*> members;
    for (const PlayerMatchData& p : MatchManager::PendingMatchData().Players) members.push_back(&p);
    // Spectators sort as team 1000, so teams 2, spectator, 1 come out as 1, 2, spectator. The
    // stable sort keeps teammates in record order, which stops rows from swapping between frames.
    std::stable_sort(members.begin(), members.end(), [](const PlayerMatchData* a, const PlayerMatchData* b) {
        return (a->Spec ? 1000 : a->Team) < (b->Spec ? 1000 : b->Team);
    });
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        engine::Text* text = Rows[i].get();
        if (!text) continue;
        text->richText = false;
        // Rows past the last member are emptied, or a leaver's text would stay on screen.
        text->text = i < members.size() ? RowText(*members[i]) : std::string();
        if (i < members.size() && ColourOf) text->color = ColourOf(members[i]->Num);
    }
}
