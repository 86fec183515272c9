#include "match/InMatchDisplay.h"

#include <limits>
#include <optional>
#include <set>
#include <vector>

#include "arena/ArenaPlayer.h"
#include "arena/BaseManager.h"
#include "arena/Infrastructure.h"
#include "arena/TeamsManager.h"
#include "core/References.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "match/ArenaRefs.h"
#include "match/DisplayNames.h"
#include "match/DisplayScore.h"
#include "match/InMatchDisplayLayout.h"

namespace {

engine::Text* ScoreLabel(engine::GameObject& parent) {
    engine::GameObject* object = engine::CreateGameObject("Score", &parent.transform());
    object->AddComponent<engine::UIRect>()->size = {InMatchDisplayLayout::LabelWidth, InMatchDisplayLayout::LabelHeight};
    auto* label = object->AddComponent<engine::Text>();
    label->fontSize = InMatchDisplay::ScoreFontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

// Teams 1 and 2 always have a label (a practice or tutorial arena shows both, as it always has);
// every other team with people in it gets one too.
std::set<int> LabelledTeams() {
    std::set<int> teams = {1, 2};
    if (!Refs::Ref) return teams;
    for (const auto& [num, team] : Refs::Ref->Teams().Teams)
        if (num >= 1 && num <= InMatchDisplay::MaxScoredTeam && !team.Members.empty()) teams.insert(num);
    return teams;
}

// Where the team stands in the world: its first base, else its first player.
std::optional<engine::Vector3> TeamPlace(int team) {
    if (BaseManager::Instance)
        for (const auto& [key, handle] : BaseManager::Instance->Bases)
            if (const Infrastructure* base = handle.get(); base && base->Data.T == team)
                return base->transform().position();
    if (Refs::Ref) {
        const auto found = Refs::Ref->Teams().Teams.find(team);
        if (found != Refs::Ref->Teams().Teams.end())
            for (const auto& [num, member] : found->second.Members)
                if (const ArenaPlayer* player = member.get()) return player->transform().position();
    }
    return std::nullopt;
}

// Two teams: team 1 on the left, on the right of a mirrored map. More: each on the side of the
// screen its base is on; a team placed nowhere goes to the side with fewer labels, at the bottom.
std::vector<ScoreSeat> Seats(const std::set<int>& teams) {
    std::vector<ScoreSeat> seats;
    if (teams.size() == 2) {
        const bool mirrored = ArenaRefs::Instance && ArenaRefs::Instance->MapMirrored;
        for (const int team : teams) seats.push_back({team, (team == 1) != mirrored, 0});
        return seats;
    }
    const engine::Camera* camera = engine::Camera::main();
    const float middle = camera ? camera->transform().position().x : 0;
    int leftCount = 0;
    std::vector<int> unplaced;
    for (const int team : teams) {
        if (const std::optional<engine::Vector3> at = TeamPlace(team)) {
            seats.push_back({team, at->x < middle, at->y});
            leftCount += seats.back().Left ? 1 : 0;
        } else {
            unplaced.push_back(team);
        }
    }
    for (const int team : unplaced) {
        const bool left = 2 * leftCount <= static_cast<int>(seats.size());
        seats.push_back({team, left, std::numeric_limits<float>::lowest()});
        leftCount += left ? 1 : 0;
    }
    return seats;
}

// Makes a score label for every team of the arena and seats it, once the arena is set up (its
// teams, bases and mirroring are known then), and shows the scores on them.
class ScoreSeating : public engine::Component {
public:
    engine::Handle<DisplayScore> Scores;

protected:
    void Start() override {
        DisplayScore* scores = Scores.get();
        if (!scores) return;
        const std::set<int> teams = LabelledTeams();
        scores->Scores.assign(static_cast<std::size_t>(*teams.rbegin()), {});
        const std::vector<ScoreSeat> seats = Seats(teams);
        const std::vector<engine::Vector2> centres = InMatchDisplayLayout::Place(
            seats, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
        for (std::size_t i = 0; i < seats.size(); ++i) {
            engine::Text* label = ScoreLabel(*gameObject());
            label->transform().SetPosition({centres[i].x, centres[i].y, 0});
            scores->Scores[static_cast<std::size_t>(seats[i].Team - 1)] = label;
        }
        scores->ShowScores();
    }
};

}  // namespace

void InMatchDisplay::Build() {
    engine::GameObject* display = engine::CreateGameObject("InMatchDisplay");
    display->AddComponent<DisplayNames>();
    auto* scores = display->AddComponent<DisplayScore>();
    display->AddComponent<ScoreSeating>()->Scores = scores;
}
