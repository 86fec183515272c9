/*
 * Checks when an arena is shown mirrored. Without a recording, ShouldMapBeMirrored goes by the
 * seat of this device's own player, found through the peer ID, and by whether the device is
 * spectating. With a recording, the recorder's side and the kind of map decide. In a replay the
 * call can also change the spawn cells in the match it is given, so each replay case builds a new
 * match.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "match/ArenaRefs.h"
#include "match/OldMatch.h"
#include "match/PlayerInfoFromNET.h"

namespace matchtest {
namespace {

class MirroringRulesTest : public MatchTest {
protected:
    // A two-player match whose second record (number 2) is this device's own player.
    OldMatch LiveMatch(bool mineOnMirroredSide) {
        OldMatch m(PlayerInfoFromNET::CreateLocalPlayerinfo(std::nullopt, 1), true);
        m.Players[1]->OnMirroredSide = mineOnMirroredSide;
        // Changes the fake as well as building the match, so a test that wants another device has
        // to set peerId after this call.
        online->peerId = 2;
        return m;
    }

    // A recording made by player 7, sitting on `side`, of a map of that type (and record).
    static MatchRecording Recorded(LeftRight side, DefaultMapType type, std::shared_ptr<MapData> map) {
        MatchRecording rec;
        // Differs from this device's peer ID of 2, so the recorder has to be looked up among the
        // recording's own players.
        rec.MyPlayerNum = 7;
        PlayerMatchData recorder;
        recorder.Num = 7;
        recorder.LR = side;
        rec.MatchData.Players.push_back(recorder);
        rec.MatchData.MapData.MapType = type;
        rec.MatchData.MapData.MapData = std::move(map);
        return rec;
    }
    static std::shared_ptr<MapData> CustomMap(bool mir) {
        auto map = std::make_shared<MapData>();
        map->Custom = true;
        map->Mir = mir;
        return map;
    }
};

TEST_F(MirroringRulesTest, ALiveMatchFollowsThisDevicesOwnSeat) {
    OldMatch right = LiveMatch(true);
    EXPECT_TRUE(ArenaRefs::ShouldMapBeMirrored(right, nullptr));
    OldMatch left = LiveMatch(false);
    EXPECT_FALSE(ArenaRefs::ShouldMapBeMirrored(left, nullptr));
    // The match `right` is asked again with only the online fake changed, so a different answer
    // must come from the device and not from the match.
    online->peerId = 9;
    EXPECT_FALSE(ArenaRefs::ShouldMapBeMirrored(right, nullptr)) << "no record of this device";
    online->peerId = 2;
    online->spectator = true;
    EXPECT_FALSE(ArenaRefs::ShouldMapBeMirrored(right, nullptr)) << "a spectator never mirrors";
}

TEST_F(MirroringRulesTest, AReplayShowsTheMatchAsItsRecorderSawIt) {
    struct Case {
        const char* what;
        LeftRight recorder;
        DefaultMapType type;
        std::shared_ptr<MapData> map;
        bool mapMirrored, spawnsMirrored;
    };
    // A built-in map is mirrored as a whole for a recorder on the right, and the spawns stay. A
    // procedural map stays as it is, but its spawns swap for a recorder on the right. A custom map
    // swaps its spawns when its Mir flag is set, whichever side the recorder had.
    const Case cases[] = {
        {"built-in, recorded on the right", LeftRight::Right, DefaultMapType::ArenaSuper, nullptr, true, false},
        {"built-in, recorded on the left", LeftRight::Left, DefaultMapType::ArenaSuper, nullptr, false, false},
        {"procedural, recorded on the right", LeftRight::Right, DefaultMapType::Procedural,
         std::make_shared<MapData>(), false, true},
        {"procedural, recorded on the left", LeftRight::Left, DefaultMapType::Procedural,
         std::make_shared<MapData>(), false, false},
        {"custom saved mirrored, recorded on the left", LeftRight::Left, DefaultMapType::Custom, CustomMap(true),
         false, true},
        {"custom saved mirrored, recorded on the right", LeftRight::Right, DefaultMapType::Custom,
         CustomMap(true), false, true},
        {"custom, recorded on the right", LeftRight::Right, DefaultMapType::Custom, CustomMap(false), false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This device's own seat is on the unmirrored side, so a true answer below can come only
        // from the recording.
        OldMatch m = LiveMatch(false);
        const MatchRecording rec = Recorded(c.recorder, c.type, c.map);
        EXPECT_EQ(ArenaRefs::ShouldMapBeMirrored(m, &rec), c.mapMirrored);
        // Has to follow the call above, which is what swaps the spawns. Mirroring takes x from 2
        // to 16 - 2 = 14 and leaves y at 5.
        EXPECT_EQ(m.Players[0]->SpawnPos, c.spawnsMirrored ? Coord(14, 5) : Coord(2, 5));
    }
}

}  // namespace
}  // namespace matchtest
