// The players' records of an online match, built from the participants.

#include "OnlineFixture.h"
#include "online/RemotePlayerInfo.h"

namespace onlinetest {
namespace {

using RemotePlayerInfoTest = OnlineTest;

// The name is derived from the id, so a record can be traced back to its participant: peer 1 is
// expected as "P1" below.
Participant Peer(int id, engine::Json data = engine::Json::object()) { return {id, "P" + std::to_string(id), std::move(data)}; }

// Only the participants are filled in. The records are built by static calls on this data, so
// these tests need no login and no session.
MatchFoundMessage Match(std::vector<Participant> participants) {
    MatchFoundMessage m;
    m.Participants = std::move(participants);
    return m;
}

TEST_F(RemotePlayerInfoTest, TheLocalPlayerIsLeftTeamOneAndTheOtherRightTeamTwo) {
    // The last argument is this device's peer id. Records keep the order of the participants, so
    // with id 2 the local player sits at index 1 although it stands on the left.
    const PlayerInfos records = RemotePlayerInfo::CreateRemotePlayerinfo(Match({Peer(1), Peer(2)}), 2);
    ASSERT_EQ(records.size(), 2u);
    const PlayerInfo& other = *records[0];
    const PlayerInfo& me = *records[1];
    EXPECT_EQ(me.PlayerNum, 2);
    EXPECT_EQ(me.LeftOrRight, LeftRight::Left);
    EXPECT_EQ(me.TeamNum, 1);
    EXPECT_EQ(me.HomeBaseID, 0);
    EXPECT_FALSE(me.IsRemote());
    EXPECT_EQ(other.PlayerNum, 1);
    EXPECT_EQ(other.LeftOrRight, LeftRight::Right);
    EXPECT_EQ(other.TeamNum, 2);
    EXPECT_TRUE(other.IsRemote());
    EXPECT_EQ(other.Name, "P1");
    EXPECT_EQ(other.Appearance.Colour, 1) << "the default of the other participant";
}

TEST_F(RemotePlayerInfoTest, PeerDataIsKeptInsideThePaletteAndBodyTables) {
    struct Case {
        engine::Json data;
        int colour, body;
    };
    // Palettes 0 to 11 exist, so 11 is kept and 12 falls back to colour 1; -3 is a colour too, but
    // -40 falls back. A body index is clamped instead: 9 becomes 5 and -2 becomes 0. A missing
    // value, a string or a fraction is not converted and gives 1.
    const Case cases[] = {
        {{{"paletteindex", 3}, {"bodyindex", 4}}, 3, 4},
        {{{"paletteindex", 11}, {"bodyindex", 5}}, 11, 5},
        {{{"paletteindex", 12}, {"bodyindex", 9}}, 1, 5},
        {{{"paletteindex", -3}, {"bodyindex", -2}}, -3, 0},
        {{{"paletteindex", -40}}, 1, 1},
        {{{"paletteindex", "7"}, {"bodyindex", 2.5}}, 1, 1},
        {{{"paletteindex", 99999999999LL}}, 1, 1},
    };
    for (const Case& c : cases) {
        const PlayerAppearance looks = RemotePlayerInfo::GetAppearance(false, Peer(2, c.data));
        EXPECT_EQ(looks.Colour, c.colour) << c.data.dump();
        EXPECT_EQ(looks.BodyNum, c.body) << c.data.dump();
    }
}

TEST_F(RemotePlayerInfoTest, SameColoursAreSwappedOnTheRightAndSpectatorsGetNoRecord) {
    // Peer 1 is the local player here, so the second colour of the pair belongs to the right side,
    // the one that gives way.
    auto colours = [](int a, int b) {
        const PlayerInfos r = RemotePlayerInfo::CreateRemotePlayerinfo(
            Match({Peer(1, {{"paletteindex", a}}), Peer(2, {{"paletteindex", b}})}), 1);
        return std::pair{r[0]->Appearance.Colour, r[1]->Appearance.Colour};
    };
    // A clash is solved by negating the right colour, 3 to -3. Zero has no negative, so it becomes
    // 1 instead.
    EXPECT_EQ(colours(0, 0), std::pair(0, 1));
    EXPECT_EQ(colours(3, 3), std::pair(3, -3));

    const PlayerInfos withSpectator =
        RemotePlayerInfo::CreateRemotePlayerinfo(Match({Peer(1), Peer(3, {{"spectator", 1}})}), 1);
    EXPECT_EQ(withSpectator.size(), 1u);

    // Id 9 is not among the participants, so this device only watches and the sides follow the
    // peer numbers: 5 left, 2 right.
    const PlayerInfos watched = RemotePlayerInfo::CreateRemotePlayerinfo(Match({Peer(2), Peer(5)}), 9);
    ASSERT_EQ(watched.size(), 2u);
    EXPECT_EQ(watched[1]->LeftOrRight, LeftRight::Left) << "the higher number moves left";
    EXPECT_EQ(watched[1]->Appearance.BodyNum, 1);
    EXPECT_EQ(watched[0]->LeftOrRight, LeftRight::Right);
    EXPECT_EQ(watched[0]->Appearance.BodyNum, 0);
}

}  // namespace
}  // namespace onlinetest
