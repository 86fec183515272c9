#pragma once
// The guided tutorial played step by step: each half of a step done by scripted input, as its
// kind of step asks.

#include "TutorialFixture.h"
#include "tutorial/ConTute.h"

namespace tutorialtest {

class GuidedTutorialTest : public TutorialTest {
protected:
    void Begin(bool singlePlayer) {
        singlePlayer ? gm().StartSPTute() : gm().StartConTute();
        PlayArena();
        ASSERT_TRUE(ConTute::Instance) << "no guided tutorial in the arena";
    }
    ConTute& Driver() { return *ConTute::Instance; }
    ConTuteMessage& Step() { return *Driver().CurrentStep(); }
    // Until step index is on the screen.
    void ShowStep(int index) {
        ASSERT_TRUE(RunUntil([&] { return Driver().MessageIndex == index && Driver().Visuals->activeSelf(); }))
            << "step " << index << " never showed";
    }
    // The player's half of the step at index, by scripted input.
    void DoHalf(int num);
    void PlayStep(int index, bool blueToo, int maxFrames = 200) {
        ShowStep(index);
        DoHalf(1);
        if (blueToo) DoHalf(2);
        ASSERT_TRUE(RunUntil([&] { return Driver().MessageIndex != index || !ConTute::Instance; }, maxFrames))
            << "step " << index << " did not end";
    }
    // A square of red's half, or its mirror on blue's.
    static Coord Half(int num, Coord red) { return num == 1 ? red : Coord(16 - red.x, red.y); }
    void BuyAndPlace(int num, Things ting, Coord at) {
        ASSERT_TRUE(ActOn(num, ShopOf(num, ting)));
        ASSERT_TRUE(BuildOf(num).AreYeHoldin()) << "player " << num << " could not buy";
        ASSERT_TRUE(ActOn(num, at));
    }
};

inline void GuidedTutorialTest::DoHalf(int num) {
    ConTuteMessage& step = Step();
    if (auto* buy = dynamic_cast<ConTuteMessageBuy*>(&step)) {
        // A Zaptor may need the bank to fill first.
        ASSERT_TRUE(RunUntil([&] { return ActOn(num, ShopOf(num, buy->ting)) && BuildOf(num).AreYeHoldin(); }, 3600));
    } else if (auto* place = dynamic_cast<ConTuteMessagePlace*>(&step)) {
        ASSERT_TRUE(ActOn(num, num == 1 ? place->redcord : place->bluecord));
    } else if (dynamic_cast<ConTuteMessageSecondReactor*>(&step)) {
        BuyAndPlace(num, Things::Wall, Half(num, {3, 1}));
        BuyAndPlace(num, Things::Pgen, Half(num, {3, 2}));
    } else {
        BuildOf(num).Action();
    }
}

}  // namespace tutorialtest
