// A custom match of two players played through the launcher's custom-match entry, as the lobby
// starts one, recorded to its replay file, read back and played headless: the replay must end the
// same way, with the same block deaths in the same order, having enacted every record.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "arena/TeamsManager.h"
#include "core/Constants.h"
#include "core/services/OnlineServices.h"
#include "engine/Files.h"
#include "match/FreeMove.h"
#include "match/InputScript.h"
#include "match/MatchArenaServices.h"
#include "match/PlayBack.h"
#include "match/ReplayFilePaths.h"
#include "match/ViewReplays.h"
#include "support/InstallFake.h"

namespace apptest {
namespace {

// Every block death the arena reports, whether or not a recording runs.
class DeathLog : public MatchArenaServices {
public:
    std::vector<std::pair<int, Coord>> deaths;
    bool Recording() const override { return true; }
    void RecordBlockSplode(int playernum, Coord pos) override {
        deaths.emplace_back(playernum, pos);
        MatchArenaServices::RecordBlockSplode(playernum, pos);
    }
};

// Player n in palette n - 1, in the seat of that side, with its team (1 left, 2 right) and base.
PlayerMatchData Seat(int num, const char* name, LeftRight side) {
    PlayerMatchData seat;
    seat.SpawnPos = side == LeftRight::Left ? Coord(2, 5) : Coord(14, 5);
    seat.Num = num;
    seat.Team = side == LeftRight::Left ? 1 : 2;
    seat.Name = name;
    seat.Col = num - 1;
    seat.MyBase = side == LeftRight::Left ? 0 : 1;
    seat.LR = side;
    return seat;
}

struct Outcome {
    std::optional<int> winner;
    std::vector<std::pair<int, Coord>> deaths;
};

class ReplayRoundTripTest : public GameTest {
protected:
    ReplayRoundTripTest() {
        engine::Files::SetPersistentDataPath((configDir / "data").string());
        saved = Constants::LocalControlScheme;
    }
    ~ReplayRoundTripTest() override {
        Constants::LocalControlScheme = saved;
        engine::Files::SetPersistentDataPath("");
    }

    // The lobby: player 1 (this device) and player 2 on the default arena, in the seats (2, 5) and
    // (14, 5); mirrored puts this device's seat on the right. Either way this device sees its own
    // seat on the left, so the same raid plays out.
    void Launch(bool mirrored) {
        gm = GameStart::Begin();
        ASSERT_TRUE(gm);
        Online().ClearMatchCoordination();
        deathLog = InstallFake<ArenaMatchServices, DeathLog>();
        MatchData& lobby = *Online().PendingMatchData();
        lobby = MatchData{};
        lobby.HostNum = 1;
        lobby.MapData.MapType = DefaultMapType::Arena;
        // The dead team's blocks explode too, so the round ends with block deaths to compare.
        lobby.MapData.MapData->GameOptions.BlocksGoOnDeath = true;
        const LeftRight mine = mirrored ? LeftRight::Right : LeftRight::Left;
        const LeftRight theirs = mirrored ? LeftRight::Left : LeftRight::Right;
        lobby.Players = {Seat(1, "Ann", mine), Seat(2, "Bob", theirs)};
        lobby.Players[0].Host = true;
        gm->CustomMatchLaunched(lobby);
    }

    // Plays the base raid until the round is decided; with freeMove player 2 glides two cells to
    // the left on the free-movement path meanwhile.
    Outcome PlayRaid(bool freeMove) {
        std::optional<InputScript> script = RaidScript();
        for (int frame = 0; frame < 4000 && !Online().RoundIsOver(); ++frame) {
            script->RunDue(frame);
            if (freeMove && frame >= 150 && frame < 200 && ArenaRefs::Instance)
                P(2)._FreeMove->MoveFree({-1, 0}, 1, 0.05f, 0.2f, 0.95f);
            world.RunFrame();
        }
        return {WinningTeam(), deathLog->deaths};
    }

    // The raid of docs/examples.
    static std::optional<InputScript> RaidScript() {
        std::ifstream file(BEAMFIELD_RESOURCES "/../docs/examples/base-raid.json");
        std::stringstream text;
        text << file.rdbuf();
        std::string error;
        std::optional<InputScript> script = InputScript::Parse(text.str(), error);
        EXPECT_TRUE(script) << error;
        return script;
    }

    Outcome PlayReplay(std::shared_ptr<MatchRecording> recording) {
        deathLog->deaths.clear();
        gm->CustomMatchReplayLaunched(std::move(recording), false, false);
        PlayUntilNewArena();
        for (int frame = 0; frame < 4000 && !Online().RoundIsOver(); ++frame) world.RunFrame();
        return {WinningTeam(), deathLog->deaths};
    }

    static std::optional<int> WinningTeam() {
        return Online().RoundIsOver() ? Refs::Ref->Teams().GetWinningTeam() : std::nullopt;
    }

    void RoundTrip(bool mirrored, bool freeMove) {
        // The scripted steps are the local player's only input.
        Constants::LocalControlScheme = ControlSchemes::Classic5Button;
        Launch(mirrored);
        PlayUntilNewArena();
        const Outcome live = PlayRaid(freeMove);
        const int myTeam = mirrored ? 2 : 1;
        ASSERT_EQ(live.winner, myTeam) << "the raid should burn down the other team's base";
        ASSERT_FALSE(live.deaths.empty());
        const Coord glidedTo = CellOf(2);
        if (freeMove) {
            EXPECT_LT(glidedTo.x, 14) << "player 2 glided along its row";
        }

        const auto files = engine::Files::ListFiles(ReplayFilePaths::GetFilePath(), ReplayFilePaths::rectype);
        ASSERT_EQ(files.size(), 1u) << "one file for the decided round";
        std::shared_ptr<MatchRecording> recording = ViewReplays::DeserializeJson(files[0]);
        ASSERT_TRUE(recording);
        EXPECT_EQ(recording->FilePath, files[0]);
        EXPECT_EQ(recording->MatchData.Players.size(), 2u);
        EXPECT_EQ(recording->BlockDies.size(), live.deaths.size());
        const std::size_t actions = recording->Actions.size();

        // Back to the menus, from where the replay list would play the file.
        for (int i = 0; i < 4 * 60 && world.activeScene() != Constants::SceneName_MainMenu; ++i)
            world.RunFrame();
        ASSERT_EQ(world.activeScene(), Constants::SceneName_MainMenu);
        const Outcome replayed = PlayReplay(recording);
        EXPECT_EQ(replayed.winner, live.winner);
        EXPECT_EQ(replayed.deaths, live.deaths);
        EXPECT_EQ(PlayBack::Instance->ActionsPlayed(), int(actions)) << "every record was enacted";
        for (const auto& p : Match().Players) EXPECT_TRUE(p->IsRemote());
        EXPECT_EQ(CellOf(2), glidedTo) << "player 2 ends where it ended live";
        EXPECT_EQ(engine::Files::ListFiles(ReplayFilePaths::GetFilePath(), ReplayFilePaths::rectype).size(),
                  1u)
            << "a replay records nothing";
    }

    GameMaster* gm = nullptr;
    DeathLog* deathLog = nullptr;
    ControlSchemes saved;
};

TEST_F(ReplayRoundTripTest, ARecordedCustomMatchReplaysToTheSameEnd) {
    RoundTrip(false, false);
}
TEST_F(ReplayRoundTripTest, AMirroredSeatReplaysToTheSameEnd) {
    RoundTrip(true, false);
}
TEST_F(ReplayRoundTripTest, FreeMovementReplaysToTheSameEnd) {
    RoundTrip(false, true);
}

}  // namespace
}  // namespace apptest
