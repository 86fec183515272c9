/*
 * Pins the opponents' personalities to a table of expected values, so a change to any listed
 * setting shows up as a failure naming its row. Further tests cover which records are shared
 * between callers, what an unlisted number gives, and how a typed name is turned into a persona.
 */
#include <gtest/gtest.h>

#include "AIFixture.h"
#include "ai/Opponents.h"
#include "core/services/AIPersonalities.h"

namespace aitest {
namespace {

// Filled by position in the table below, so reordering the fields means reordering each row.
struct Row {
    AIPersonas persona;
    const char* name;
    int colours;
    float speed;
    int normalIncome, normalBank, superIncome, superBank;
    // DefendPgens, SuperDefendBase, BuildSuperZaptors, WinDuels, DismantleSuperZaptors, BuildCheez, BuildSuperCheez
    const char* flags;
};

// Each flag string has one character per flag, in the order given in Row: Defendron's "1110000"
// turns on DefendPgens, SuperDefendBase and BuildSuperZaptors and leaves the other four off.
const Row kTable[] = {
    {AIPersonas::Default, "Default", 1, 1.1f, 1, 6, 3, 18, "0000000"},
    {AIPersonas::TutorialBot, "ZaptorTron 9000", 1, 0.2f, 2, 9, 3, 18, "0000000"},
    {AIPersonas::Normal, "Dozytron", 1, 0.3f, 1, 6, 3, 18, "0000000"},
    {AIPersonas::SuperBot, "Superbot", 5, 0.75f, 3, 19, 2, 10, "0010000"},
    {AIPersonas::Defender, "Defendron", 7, 0.7f, 2, 10, 3, 18, "1110000"},
    {AIPersonas::CheezMaster, "Cheezbot", 4, 0.6f, 1, 10, 3, 18, "0000010"},
    {AIPersonas::Dueler, "duelomatic", 3, 0.8f, 2, 10, 2, 10, "0001100"},
    {AIPersonas::Vedeviz, "AggroTron", 6, 1.1f, 1, 10, 3, 18, "0000011"},
};

TEST(Personalities, EveryRowOfTheTable) {
    for (const Row& row : kTable) {
        SCOPED_TRACE(row.name);
        // The pointer is kept for the whole pass because p refers into the record, and a fresh
        // Default record may have no other owner.
        const auto record = AIPersonalities::GetPersonality(row.persona);
        const AIPersonality& p = *record;
        EXPECT_EQ(p.Name, row.name);
        EXPECT_EQ(p.ColorsIndex, row.colours);
        EXPECT_FLOAT_EQ(p.Speed, row.speed);
        // This threshold and the next are the same for all personas, so they are checked as
        // constants and have no column.
        EXPECT_EQ(p.AlwaysECOWhenIncomebelowThis, 2);
        EXPECT_FLOAT_EQ(p.AlwaysDefendWhenBaseBelowThis, 1.0f);
        EXPECT_EQ(p.NormalZaptorWhenIncomeAboveThis, row.normalIncome);
        EXPECT_EQ(p.NormalZaptorWhenBankWillBeAboveThis, row.normalBank);
        EXPECT_EQ(p.SuperZaptorWhenIncomeAboveThis, row.superIncome);
        EXPECT_EQ(p.SuperZaptorWhenBankWillBeAboveThis, row.superBank);
        // The order must match the flag string, since the loop compares the two by index.
        const bool flags[] = {p.DefendPgens, p.SuperDefendBase, p.BuildSuperZaptors, p.WinDuels,
                              p.DismantleSuperZaptors, p.BuildCheez, p.BuildSuperCheez};
        for (int i = 0; i < 7; ++i) EXPECT_EQ(flags[i], row.flags[i] == '1') << "flag " << i;
    }
}

TEST(Personalities, NamedRecordsAreSharedAndDefaultIsFresh) {
    EXPECT_EQ(AIPersonalities::GetPersonality(AIPersonas::TutorialBot),
              AIPersonalities::GetPersonality(AIPersonas::TutorialBot));
    // Compares pointers, not contents: two requests for Default must give separate objects, so
    // changing one match's bot leaves the next untouched.
    EXPECT_NE(AIPersonalities::GetPersonality(AIPersonas::Default),
              AIPersonalities::GetPersonality(AIPersonas::Default));
    // The number 9 yields a usable Default record, not null.
    EXPECT_EQ(AIPersonalities::GetPersonality(static_cast<AIPersonas>(9))->Name, "Default");
}

// Enumeration names and display names are both accepted, and an unknown name gives no value
// instead of falling back to Default.
TEST(Personalities, NamedByEnumerationOrDisplayNameInAnyCase) {
    EXPECT_EQ(Opponents::Named("Dueler"), AIPersonas::Dueler);
    EXPECT_EQ(Opponents::Named("DUELOMATIC"), AIPersonas::Dueler);
    EXPECT_EQ(Opponents::Named("zaptortron 9000"), AIPersonas::TutorialBot);
    EXPECT_FALSE(Opponents::Named("Nobody"));
}

}  // namespace
}  // namespace aitest
