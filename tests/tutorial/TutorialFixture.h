#pragma once
// The tutorials played headless: the match tests' game with the real tutorial service, a
// computer-player stand-in that carries out the guided tutorial's commands at once, and scripted
// players who walk by the shortest free path and press the action button.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <unordered_map>
#include <optional>
#include <vector>

#include "arena/Bank.h"
#include "arena/BaseManager.h"
#include "arena/Block.h"
#include "arena/IncomeGuage.h"
#include "arena/Infrastructure.h"
#include "arena/Shop.h"
#include "arena/build/Build.h"
#include "core/DirectionTools.h"
#include "core/services/AIServices.h"
#include "engine/Input.h"
#include "engine/Rect.h"
#include "engine/RendererLines.h"
#include "engine/Transform.h"
#include "maps/VolumesManager.h"
#include "match/MatchFixture.h"
#include "match/Move.h"
#include "match/Player.h"
#include "tutorial/TutorialService.h"

namespace tutorialtest {

// Remembers the commands and does them on the spot through the player's own build cursor, as the
// computer player would once it stands there; then it is passive again. It can also fail every
// command (passive at once, nothing done) or work on every command for ever.
class FakeAI : public AIServices {
public:
    bool fail = false;
    bool busyForEver = false;
    std::vector<std::string> commands;
    int playOns = 0;

    void BuyThis(int playernum, Things ting) override;
    void PlaceHere(int playernum, Coord pos) override;
    void BuildSecondReactor(int playernum, Coord wallpos, Coord reactpos) override;
    void PlayOn(int) override { ++playOns; }
    bool IsPassive(int) const override { return !busyForEver; }

private:
    bool Carried() const { return !fail && !busyForEver; }
};

class TutorialTest : public matchtest::MatchTest {
protected:
    TutorialTest() {
        Service<TutorialServices>::Uninstall();
        TutorialService::Install();
        ai = InstallFake<AIServices, FakeAI>();
    }
    ~TutorialTest() override { Service<AIServices>::Uninstall(); }

    static Player* P(int num) { return Refs::Ref ? Refs::Ref->GetPlayer<Player>(num) : nullptr; }
    static Coord CellOf(int num) { return P(num)->_Block->Position; }
    static Build& BuildOf(int num) { return *P(num)->_Build; }
    static Block* BlockAt(Coord cell) { return Refs::Ref->_SolidsGrid.GetThingHere(cell); }
    static Coord ShopOf(int team, Things ware) {
        return BaseManager::Instance->GetABaseOfThisTeam(team)->getShop(ware)->Position;
    }

    // The box an outline runs round.
    static engine::Rect OutlineBox(const engine::LineRenderer& line) {
        const engine::Vector3 first = line.positions.front();
        engine::Vector2 low{first.x, first.y}, high = low;
        for (const engine::Vector3& p : line.positions) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    // An outline that rings the team's income gauge: round its middle, no taller than the gauge
    // and clear of the bank below.
    static void ExpectRingsTheGauge(const engine::LineRenderer& line, int team) {
        const Infrastructure* base = BaseManager::Instance->GetABaseOfThisTeam(team);
        const engine::Vector3 gauge = base->_IncomeGauge->transform().position();
        const engine::Rect box = OutlineBox(line);
        EXPECT_TRUE(box.Contains({gauge.x, gauge.y})) << "team " << team;
        EXPECT_LT(box.height, 1.0f) << "team " << team;
        EXPECT_GT(box.width, 2.0f) << "team " << team << ": not round the whole row";
        const engine::Vector3 bank = base->_Bank->transform().position();
        EXPECT_FALSE(box.Contains({bank.x, bank.y})) << "team " << team;
    }

    // A click of the primary mouse button at a point of the screen.
    void ClickAt(engine::Vector3 at) {
        engine::Input::SetMousePosition({at.x, at.y});
        engine::Input::PressMouseButton(0);
        RunFrames(1);
        engine::Input::ReleaseMouseButton(0);
        RunFrames(1);
    }

    void Settle(int num) {
        for (int i = 0; i < 60 && P(num)->_Move->Moving; ++i) RunFrames(1);
    }
    // Walks to a free cell next to target by the shortest path over free playable cells, then
    // faces it. False when there is no such path.
    bool WalkNextTo(int num, Coord target);
    // Walks next to target, faces it and presses action.
    bool ActOn(int num, Coord target) {
        if (!WalkNextTo(num, target)) return false;
        BuildOf(num).Action();
        RunFrames(1);
        return true;
    }
    // Runs frames until pred holds, at most max frames.
    template <class F>
    bool RunUntil(F&& pred, int max = 2000) {
        for (int i = 0; i < max; ++i) {
            if (pred()) return true;
            RunFrames(1);
        }
        return pred();
    }

    FakeAI* ai = nullptr;
};

inline void FakeAI::BuyThis(int playernum, Things ting) {
    commands.push_back("buy");
    if (!Carried()) return;
    Player* player = Refs::Ref->GetPlayer<Player>(playernum);
    const Coord shop = BaseManager::Instance->GetABaseOfThisTeam(player->PlayerTeamNum())->getShop(ting)->Position;
    player->_Build->BuildPos = shop;
    player->_Build->Buy();
}

inline void FakeAI::PlaceHere(int playernum, Coord pos) {
    commands.push_back("place " + pos.ToString());
    if (!Carried()) return;
    Build& build = *Refs::Ref->GetPlayer<Player>(playernum)->_Build;
    // The cursor's cell, where a placed block lands.
    build.BuildPos = pos;
    build.transform().SetPosition(pos.ToVec3(0));
    build.Place();
}

inline void FakeAI::BuildSecondReactor(int playernum, Coord wallpos, Coord reactpos) {
    commands.push_back("second reactor");
    if (!Carried()) return;
    for (auto [ting, at] : {std::pair{Things::Wall, wallpos}, std::pair{Things::Pgen, reactpos}}) {
        BuyThis(playernum, ting);
        PlaceHere(playernum, at);
    }
    commands.resize(commands.size() - 4);  // the steps of the one command
}

inline bool TutorialTest::WalkNextTo(int num, Coord target) {
    const ThingGrid& solids = Refs::Ref->_SolidsGrid;
    const auto free = [&](Coord c) {
        return VolumesManager::Instance->IsThisWithinMapVolumes(c) && !solids.IsSomethingHere(c);
    };
    const Coord start = CellOf(num);
    std::unordered_map<Coord, Coord> from{{start, start}};
    std::deque<Coord> open{start};
    std::optional<Coord> goal;
    while (!open.empty() && !goal) {
        const Coord at = open.front();
        open.pop_front();
        if ((target - at).ManhattanDist() == 1) goal = at;
        for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
            const Coord next = at + DirectionTools::DirToCoord(d);
            if (from.count(next) || !free(next)) continue;
            from[next] = at;
            open.push_back(next);
        }
    }
    if (!goal) return false;
    std::vector<Coord> path;
    for (Coord c = *goal; c != start; c = from[c]) path.insert(path.begin(), c);
    for (Coord next : path) {
        const Coord step = next - CellOf(num);
        P(num)->_Move->LocalMove(DirectionTools::CoordToDir(step));
        Settle(num);
        if (CellOf(num) != next) return false;
    }
    P(num)->_Move->LocalTurn(DirectionTools::CoordToDir(target - CellOf(num)));
    Settle(num);
    return true;
}

}  // namespace tutorialtest
