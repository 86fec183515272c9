// The maps of the event wizard's lists: every built-in map a list names comes with the game and
// seats that many people as the list's mode asks (a team of its own each in a free-for-all, two
// even sides otherwise, every seat beside its own team's base), and computer players play a match
// on it to a result; and a picture of the four-player map.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/game/HeadlessStart.h"
#include "app/game/Screenshot.h"
#include "arena/BaseManager.h"
#include "arena/Infrastructure.h"
#include "arena/TeamsManager.h"
#include "core/References.h"
#include "engine/Camera.h"
#include "engine/Rect.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/UIElements.h"
#include "engine/World.h"
#include "frontend/event/EventMapLists.h"
#include "frontend/event/EventModeSteps.h"
#include "frontend/event/GetOldMatchForNewMaps.h"
#include "maps/GetLocalSavedMaps.h"
#include "match/DisplayScore.h"
#include "match/GameMaster.h"
#include "match/Player.h"
#include "support/PictureCompare.h"

namespace apptest {
namespace {

struct WizardList {
    int people;
    EventGameMode mode;
};

constexpr WizardList kLists[] = {{2, EventGameMode::Team}, {3, EventGameMode::FFA}, {4, EventGameMode::Team},
                                 {4, EventGameMode::FFA},  {5, EventGameMode::FFA}, {6, EventGameMode::Team},
                                 {6, EventGameMode::FFA}};

std::shared_ptr<MapData> BuiltInMap(const std::string& name) {
    static const std::vector<std::shared_ptr<MapData>> maps = GetLocalSavedMaps::GetMaps(true);
    return EventModeChooseMap::getfileMap(maps, name);
}

TEST(EventMaps, EveryBuiltInMapOfEachListSeatsItsPeople) {
    int named = 0;
    for (const WizardList& list : kLists) {
        for (const EventMapEntry& entry : EventMapLists::For(list.people, list.mode)) {
            if (entry.Source != EventMapSource::BuiltInFile) continue;
            ++named;
            SCOPED_TRACE(entry.Name + " for " + std::to_string(list.people));
            const std::shared_ptr<MapData> map = BuiltInMap(entry.Name);
            ASSERT_TRUE(map) << "not among the built-in maps";
            const std::shared_ptr<OldMatch> match =
                GetOldMatchForNewMaps().GetMatch(list.people, list.mode, DefaultMapType::Custom, map);
            ASSERT_EQ(static_cast<int>(match->Players.size()), list.people);

            std::map<int, int> perTeam;
            std::set<std::pair<int, int>> seats;
            for (const auto& player : match->Players) {
                ++perTeam[player->TeamNum];
                EXPECT_TRUE(seats.insert({player->SpawnPos.x, player->SpawnPos.y}).second) << "two on one square";
                int bases = 0;
                for (const MapBase& base : map->SpawnPoints)
                    if (base.T == player->TeamNum) {
                        ++bases;
                        EXPECT_EQ(base.LR, player->LeftOrRight) << "player " << player->PlayerNum << " plays away from its base";
                    }
                EXPECT_EQ(bases, 1) << "team " << player->TeamNum;
            }
            if (list.mode == EventGameMode::FFA) {
                EXPECT_EQ(static_cast<int>(perTeam.size()), list.people);
            } else {
                ASSERT_EQ(perTeam.size(), 2u);
                for (const auto& [team, count] : perTeam) EXPECT_EQ(count, list.people / 2) << "team " << team;
            }
        }
    }
    EXPECT_EQ(named, 7) << "the lists name seven built-in maps";
}

struct Match {
    const char* map;
    int people;
    EventGameMode mode;
    int computer = 0;  // the one seat a computer player takes (-1 none); 0: the first seat of every team
};

// Ten minutes of play: the round robin's limit for a decided match.
constexpr int kFrameLimit = 36000;

class EventMapMatch : public ::testing::TestWithParam<Match> {
protected:
    EventMapMatch() {
        std::filesystem::create_directories(folder_);
        setenv("BEAMFIELD_CONFIG_DIR", (folder_ / "config").c_str(), 1);
        setenv("BEAMFIELD_DATA_DIR", (folder_ / "data").c_str(), 1);
    }
    ~EventMapMatch() override { std::filesystem::remove_all(folder_); }

    // Launches the wizard's match of `people` on the map with computer players in the seats asked
    // for; the other seats are people who stand by.
    GameMaster* Launch(HeadlessGame& game, const Match& match) {
        const std::shared_ptr<MapData> map = BuiltInMap(match.map);
        std::string error;
        GameMaster* gm = map ? game.Begin(error) : nullptr;
        if (!gm) {
            ADD_FAILURE() << (map ? error : std::string("no map ") + match.map);
            return nullptr;
        }
        std::shared_ptr<OldMatch> old =
            GetOldMatchForNewMaps().GetMatch(match.people, match.mode, DefaultMapType::Custom, map);
        // A computer player plays a team's whole plan from its bank: one a team at most.
        std::set<int> teamsWithComputer;
        for (const auto& player : old->Players) {
            if (match.computer != 0 ? player->PlayerNum != match.computer
                                    : !teamsWithComputer.insert(player->TeamNum).second)
                continue;
            player->AI = true;
            player->AddAIPersonality(AIPersonas::Vedeviz);
        }
        gm->CustomMatchLaunchedLocal(old);
        return gm;
    }

    std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                    ("beamfield-event-map-" + std::to_string(::getpid()));
};

bool RoundOver() {
    const GameMaster* gm = GameMaster::Current();
    return gm && gm->_Match && gm->_Match->CurrentRound.RoundOver;
}

// Every team whose base stands across the field from the player has lost: its base destroyed or
// all its people.
bool TeamsAcrossBeaten(int playerNum) {
    const Player* player = Refs::Ref ? Refs::Ref->GetPlayer<Player>(playerNum) : nullptr;
    if (!player || !player->Pinfo || !BaseManager::Instance) return false;
    const TeamsManager& teams = Refs::Ref->Teams();
    for (const auto& [num, handle] : BaseManager::Instance->Bases) {
        const Infrastructure* base = handle.get();
        if (!base || base->Dead || base->Data.LR == player->Pinfo->LeftOrRight) continue;
        const auto team = teams.Teams.find(base->Data.T);
        if (team != teams.Teams.end() && !team->second.AreWeAllDead()) return false;
    }
    return true;
}

// With a computer player in every team the match is decided; one computer player alone facing
// people who stand by beats every team across the field (on "3 Player FFA" from the lone
// right-hand seat, that is the result too).
TEST_P(EventMapMatch, ComputerPlayersPlayItToAResult) {
    const Match param = GetParam();
    HeadlessGame game(7);
    ASSERT_TRUE(Launch(game, param));
    const auto done = [&] { return RoundOver() || (param.computer != 0 && TeamsAcrossBeaten(param.computer)); };
    std::string error;
    ASSERT_TRUE(game.Play(kFrameLimit, error, done)) << error;
    ASSERT_TRUE(Refs::Ref);
    EXPECT_EQ(static_cast<int>(Refs::Ref->Players.size()), param.people);
    if (param.computer == 0) {
        ASSERT_TRUE(RoundOver()) << "no result after " << game.FramesPlayed() << " frames";
        EXPECT_TRUE(Refs::Ref->Teams().GetWinningTeam().has_value());
    } else {
        EXPECT_TRUE(TeamsAcrossBeaten(param.computer)) << "after " << game.FramesPlayed() << " frames";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Maps, EventMapMatch,
    ::testing::Values(Match{"Energy Cube", 2, EventGameMode::Team}, Match{"corner pocket", 2, EventGameMode::Team},
                      Match{"Big Arena", 4, EventGameMode::Team}, Match{"Big Arena", 6, EventGameMode::Team},
                      Match{"Map 3E", 6, EventGameMode::Team}, Match{"3 Player FFA", 3, EventGameMode::FFA},
                      Match{"3 Player FFA", 3, EventGameMode::FFA, 3}, Match{"4 player FFA", 4, EventGameMode::FFA, 1},
                      Match{"4 player FFA", 4, EventGameMode::FFA, 2}),
    [](const ::testing::TestParamInfo<Match>& info) {
        std::string name = std::string(info.param.map) + "_" + std::to_string(info.param.people) + "_people";
        if (info.param.computer != 0) name += "_computer_in_seat_" + std::to_string(info.param.computer);
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// In a free-for-all every team's score is shown, in its colour, on the side of the screen its
// base is on, clear of every other text on the screen.
TEST_F(EventMapMatch, EveryTeamOfAFreeForAllHasItsScoreInItsColourBesideItsBase) {
    for (const Match& param : {Match{"3 Player FFA", 3, EventGameMode::FFA, -1}, Match{"4 player FFA", 4, EventGameMode::FFA, -1}}) {
        SCOPED_TRACE(param.map);
        HeadlessGame game(7);
        ASSERT_TRUE(Launch(game, param));
        std::string error;
        ASSERT_TRUE(game.Play(3, error)) << error;
        const std::vector<DisplayScore*> displays = engine::FindObjectsOfType<DisplayScore>();
        ASSERT_EQ(displays.size(), 1u);
        const DisplayScore& display = *displays[0];
        const TeamsManager& teams = Refs::Ref->Teams();
        const float middle = engine::Camera::main()->transform().position().x;
        const float screenMiddle = engine::Screen::width() / 2.0f;
        for (int team = 1; team <= param.people; ++team) {
            SCOPED_TRACE("team " + std::to_string(team));
            ASSERT_LT(team - 1, static_cast<int>(display.Scores.size()));
            const engine::Text* label = display.Scores[team - 1].get();
            ASSERT_TRUE(label);
            EXPECT_EQ(label->text, "0");
            EXPECT_EQ(label->color, teams.GetTeamColour(team).HighLightColour);
            const Infrastructure* base = nullptr;
            for (const auto& [key, handle] : BaseManager::Instance->Bases)
                if (handle && handle->Data.T == team) base = handle.get();
            ASSERT_TRUE(base);
            EXPECT_EQ(label->transform().position().x < screenMiddle, base->transform().position().x < middle);
        }
        // Every text on the screen keeps its own room.
        std::vector<const engine::UIRect*> boxes;
        for (const engine::Text* text : engine::FindObjectsOfType<engine::Text>())
            if (const auto* box = text->gameObject()->GetComponent<engine::UIRect>()) boxes.push_back(box);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i]->screenRect().Overlaps(boxes[j]->screenRect()))
                    << boxes[i]->gameObject()->name() << " and " << boxes[j]->gameObject()->name();
    }
}

// Four people at the start of a free-for-all, each in the colour of its team, beside its base.
TEST_F(EventMapMatch, TheFourPlayerMapLooksAsItDid) {
    HeadlessGame game(7, true);
    ASSERT_TRUE(Launch(game, Match{"4 player FFA", 4, EventGameMode::FFA, -1}));
    const std::string drawn = (folder_ / "four.png").string();
    std::string error;
    ASSERT_TRUE(game.PlayIntoPicture(RunForScreenshot, 240, drawn, error)) << error;
    EXPECT_TRUE(picturetest::LooksLikeKept(picturetest::KeptPicture("event-4-player-ffa", drawn), drawn));
}

}  // namespace
}  // namespace apptest
