#pragma once
// The lobby's members as the screen lists them beside the preview: seated members by team, then
// the spectators, each with name, score and the ready and typing marks, in the member's colour.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/UIElements.h"
#include "match/PlayerMatchData.h"

class LobbyMembers : public engine::Component {
public:
    std::vector<engine::Handle<engine::Text>> Rows;
    std::function<engine::Color(int playernum)> ColourOf;

    // One member's row: "Ann  team 1  score 2  ready  typing..."; a spectator's says so.
    static std::string RowText(const PlayerMatchData& pdata);

protected:
    void LateUpdate() override;
};
