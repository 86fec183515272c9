/*
 * Checks the general and the tutorial text tables in Constants: which keys have an entry, how many
 * languages each entry holds, and which columns merely repeat the English text. Some tests set
 * Constants::Language and ask for a text as the game would, others read a column directly with
 * Find, which takes the language as an argument. The tables are walked by the numeric values of
 * the keys, so a key inserted in the middle of an enum shifts the ranges and sets expected here.
 * The current language is shared state and has to be English again after each test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Constants.h"

namespace {

using K = RandomStrings;
using T = ConTuteMsgs;
using L = Languages;

// The loops that compare columns use this list, so a language added to the enum is left out of
// them until it is added here as well.
const Languages AllLanguages[] = {L::English, L::Portuguese, L::Spanish, L::French, L::German};

// Switches the current language for one test and puts English back.
class TextsTest : public ::testing::Test {
protected:
    void TearDown() override { Constants::Language = L::English; }

    // The language stays set after the call, so a later lookup in the same test answers in it
    // until something else is set.
    static const std::string& Text(K key, L lang) {
        Constants::Language = lang;
        return Constants::GetRandomString(key);
    }
    // Find gives a null pointer for a key without an entry and this dereferences it unchecked. Use
    // it only for keys known to be in the table; where a gap is possible, call Find directly as
    // TableShapes does.
    static const MultiLangMessage& Entry(K key) { return *Constants::RandomMessages().Find(key); }
    static const MultiLangMessage& Entry(T key) { return *Constants::ConTuteMessages().Find(key); }
    // Both ends are included: Range(0, 34) holds 35 keys.
    static std::set<int> Range(int from, int to) {
        std::set<int> keys;
        for (int key = from; key <= to; ++key) keys.insert(key);
        return keys;
    }
};

TEST_F(TextsTest, AnswersInTheCurrentLanguage) {
    struct Case {
        K key;
        L lang;
        const char* expected;
    };
    // The expected text is what the table stores, translated or not. That is why Play in German
    // gives "Demo Mode" and NotConnected in Spanish gives the English text.
    const Case cases[] = {
        {K::Play, L::English, "Play"},
        {K::Play, L::French, "Jouer"},
        {K::Play, L::Spanish, "Jugar"},
        {K::Play, L::Portuguese, "Jogar"},
        {K::Play, L::German, "Demo Mode"},
        {K::English, L::German, "English"},
        {K::DemoMode, L::French, "Version de Démo"},
        {K::QuickMatch, L::Portuguese, "Jogue"},
        {K::Portuguese, L::French, "Portugais"},
        {K::Portuguese, L::Spanish, "Português"},
        {K::NotConnected, L::French, "ERREUR ! \nDéconnecté du serveur."},
        {K::NotConnected, L::Spanish, "ERROR!\nDisconnected from server."},
        {K::CustomizeChar, L::French, "Personnage"},
        {K::CustomizeChar, L::Spanish, "Personaje"},
        {K::Community, L::Spanish, "Comunidad"},
        {K::ExitGame, L::Spanish, "¿Salir del juego?"},
        {K::Yes, L::Portuguese, "Sim"},
        {K::MoveTime, L::Spanish, "Tiempo de movimiento"},
        {K::SettingsCannotBeSaved, L::French, "Impossible d'enregistrer les réglages dans"},
        {K::MapSaveFailed, L::Spanish, "Saving map failed!!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(c.key, c.lang), c.expected) << int(c.key) << " " << int(c.lang);
}

TEST_F(TextsTest, LanguageOutsideTheListFallsBackToEnglish) {
    // The two values lie on either side of the language list, so the fallback has to cover numbers
    // that are too large as well as negative ones.
    EXPECT_EQ(Text(K::Play, static_cast<L>(7)), "Play");
    EXPECT_EQ(Text(K::Back, static_cast<L>(-1)), "Back");
}

TEST_F(TextsTest, KeysWithoutAnEntryGiveNothing) {
    // A missing entry reads as an empty text in each language, so callers can show the result
    // without testing for it first.
    for (L lang : AllLanguages) EXPECT_EQ(Text(K::BuyingCostsEnergy, lang), "");
    EXPECT_EQ(Text(static_cast<K>(500), L::English), "");
    EXPECT_EQ(Text(static_cast<K>(-3), L::English), "");
    EXPECT_FALSE(Constants::ConTuteMessages().Contains(T::TurnWithLeftStick));
}

TEST_F(TextsTest, TableShapes) {
    int five = 0;
    int englishOnly = 0;
    // The loop visits 148 numbers and 147 of them must land in one of the two counters, so exactly
    // one may lack an entry or hold another number of languages.
    for (int key = 0; key <= 147; ++key) {
        const MultiLangMessage* entry = Constants::RandomMessages().Find(static_cast<K>(key));
        if (!entry) continue;
        five += entry->Count() == 5;
        englishOnly += entry->Count() == 1;
        // With English required in each entry, an entry that holds a single language can only be
        // an English one.
        ASSERT_NE(entry->Find(L::English), nullptr) << key;
    }
    EXPECT_EQ(five + englishOnly, 147);
    EXPECT_EQ(five, 115);
    EXPECT_EQ(englishOnly, 32);
    // The controls menu's reset and scheme names follow, in every language (German as English).
    for (int key = static_cast<int>(K::Reset); key <= static_cast<int>(K::SchemeFreeMove); ++key) {
        const MultiLangMessage* entry = Constants::RandomMessages().Find(static_cast<K>(key));
        ASSERT_NE(entry, nullptr) << key;
        EXPECT_EQ(entry->Count(), 5u) << key;
    }
    // Then the replay viewer's empty list, the keyboard's skip hint, the community link, the
    // failed-save notices, the account screen's busy text, the spectate row and the failed link of an
    // online round, also in every language.
    for (K key : {K::NoReplaysYet, K::PressHToSkip, K::Community, K::SettingsCannotBeSaved, K::FilesCannotBeSaved,
                  K::ServerBusyTryingAgain, K::Spectate, K::LinkFailedDuringMatch})
        EXPECT_EQ(Entry(key).Count(), 5u) << int(key);
    // The size also counts entries outside 0 to 147. Adding a text at the end changes this number
    // while the two counters above stay as they are.
    EXPECT_EQ(Constants::RandomMessages().Size(), 164u);
    EXPECT_EQ(Entry(K::Thisisyourbase).Count(), 1u);

    EXPECT_EQ(Constants::ConTuteMessages().Size(), 35u);
    // All 35 keys from 0 to 34 are found and the size is 35, which leaves no room for an entry
    // under any other key.
    for (int key = 0; key <= 34; ++key) EXPECT_EQ(Entry(static_cast<T>(key)).Count(), 5u) << key;
}

// Which columns of the general table carry a translation, the English text or the German placeholder.
TEST_F(TextsTest, ColumnsOfTheGeneralTable) {
    const std::set<int> translated = [] {
        std::set<int> keys = Range(0, 58);
        // Key 49 belongs to the menu texts and is checked with them further down.
        keys.erase(49);
        return keys;
    }();
    const std::set<int> englishIn[] = {
        {15, 16, 17, 20, 22, 24, 41, 42},                          // French
        {14, 15, 16, 20, 22, 23, 24, 42, 45, 46, 47, 56, 57, 58},  // Spanish
        {12, 14, 15, 16, 22, 23, 24, 42},                          // Portuguese
    };
    // The order must match englishIn above, because one index picks both the language and its set
    // of keys.
    const L columns[] = {L::French, L::Spanish, L::Portuguese};
    for (int key : translated) {
        const MultiLangMessage& entry = Entry(static_cast<K>(key));
        const std::string& english = *entry.Find(L::English);
        for (int c = 0; c < 3; ++c) {
            bool carriesEnglish = englishIn[c].contains(key);
            // The comparison works in both directions. A listed key must equal the English text
            // and an unlisted one must differ, so translating a listed text also fails here until
            // its key is taken out of the set.
            EXPECT_EQ(*entry.Find(columns[c]) == english, carriesEnglish)
                << key << " column " << int(columns[c]);
        }
        // Keys 22 and 24 are also in all three sets above, so these two show the English text in
        // each language.
        bool germanEnglish = key == 22 || key == 24;
        EXPECT_EQ(*entry.Find(L::German), germanEnglish ? english : "Demo Mode") << key;
    }
    // What the menus, the exit menus and the controls menu show is translated into every language
    // the language menu offers (German, which it does not offer, shows English).
    const std::set<int> shownInMenus = [] {
        std::set<int> keys = Range(87, 109);
        for (int key : {49, 60, 61, 66, 67, 68, 69, 70, 71, 72, 82, 83}) keys.insert(key);
        return keys;
    }();
    for (int key : Range(49, 114)) {
        // Keys 49 to 58 were dealt with above. What remains after the menu keys is 59, 62 to 65,
        // 73 to 81, 84 to 86 and 110 to 114, and those repeat the English text in all columns.
        if (key > 58 && !shownInMenus.contains(key)) {
            const MultiLangMessage& entry = Entry(static_cast<K>(key));
            for (L lang : AllLanguages) EXPECT_EQ(*entry.Find(lang), *entry.Find(L::English)) << key;
        }
    }
    for (int key : shownInMenus) {
        const MultiLangMessage& entry = Entry(static_cast<K>(key));
        for (L lang : {L::French, L::Spanish, L::Portuguese}) {
            // "No" is the same word in Spanish and English, so here equal texts are expected and
            // do not mean a missing translation.
            const bool sameWord = key == int(K::No) && lang == L::Spanish;
            EXPECT_EQ(*entry.Find(lang) == *entry.Find(L::English), sameWord) << key << " language " << int(lang);
        }
    }
    const char* fixedSpace =
        "How fast stick origin follows your finger. 0= doesnt move, 10 = moves as fast as your finger.";
    // The German column of this key has a wording of its own, so it cannot be filled by copying
    // the English one.
    EXPECT_EQ(*Entry(K::InvisibleDragOriginSpeedDesc).Find(L::German), fixedSpace);
    EXPECT_NE(*Entry(K::InvisibleDragOriginSpeedDesc).Find(L::English), fixedSpace);
    EXPECT_EQ(*Entry(K::Portuguese).Find(L::German), "Demo Mode");
}

TEST_F(TextsTest, ColumnsOfTheTutorialTable) {
    for (int key : Range(0, 34)) {
        const MultiLangMessage& entry = Entry(static_cast<T>(key));
        const std::string& english = *entry.Find(L::English);
        EXPECT_NE(*entry.Find(L::French), english) << key;
        // Key 30 is the only one whose Portuguese text is English. Its Spanish and German are
        // English too, by the last branch below, which leaves French as its only translation.
        EXPECT_EQ(*entry.Find(L::Portuguese) == english, key == 30) << key;
        if (key <= 28) {
            EXPECT_EQ(*entry.Find(L::German), "Demo Mode") << key;
            EXPECT_NE(*entry.Find(L::Spanish), english) << key;
        } else if (key == 32 || key == 33) {
            // Keys 32 and 33 share one text between Spanish and German that differs from the
            // English one. The last branch then covers 29, 30, 31 and 34, where both columns equal
            // the English text.
            EXPECT_EQ(*entry.Find(L::Spanish), *entry.Find(L::German)) << key;
            EXPECT_NE(*entry.Find(L::German), english) << key;
        } else {
            EXPECT_EQ(*entry.Find(L::German), english) << key;
            EXPECT_EQ(*entry.Find(L::Spanish), english) << key;
        }
    }
    EXPECT_EQ(*Entry(T::GaugeShowsOneIncomeNow).Find(L::German),
              "The zaptor is using the energy from one reactor. So your income is now 1");
    EXPECT_EQ(*Entry(T::IfGuageIsPink).Find(L::Spanish), "If you have 0 or less income, this will go pink");
    Constants::Language = L::Spanish;
    // GetString takes no language and follows the current one, unlike Find. TearDown puts English
    // back afterwards.
    EXPECT_EQ(Entry(T::PlayOn).GetString(), "Ok, ahora ya sabes lo basico. \nA jugar!");
}

TEST_F(TextsTest, LineBreaksAndSpacesAreKept) {
    // The blank lines are part of the stored text, so trimming or joining them would change what
    // is shown.
    EXPECT_EQ(Text(K::YouBuyBlocksHere, L::English), "Buy and sell:\n\n\nReactors\n\n\nWalls\n\n\nZaptors\n");
    EXPECT_EQ(Text(K::NowWeHaveMoreZaptors, L::English),
              "Now we have more zaptors than reactors. \n\nZaptors use income to work");
    EXPECT_EQ(Text(K::RightStickPlusTrigger, L::Portuguese),
              "Right stick = Turn\nRight trigger = pickup / place blocks");
}

TEST(MultiLangMessageTest, LaterTextOfALanguageReplacesTheEarlierInItsPlace) {
    // The second French text takes over the first one's place instead of being appended. The order
    // stays French, English, and this decides the fallback below: "une" comes back and not "one".
    MultiLangMessage message{{L::French, "un"}, {L::English, "one"}, {L::French, "une"}};
    EXPECT_EQ(message.Count(), 2u);
    EXPECT_EQ(*message.Find(L::French), "une");
    Constants::Language = L::Spanish;
    EXPECT_EQ(message.GetString(), "une");  // no Spanish: the first text stored
    // This test does not use the fixture, so no TearDown resets the language. Setting English here
    // also leaves the shared state as the other tests expect it.
    Constants::Language = L::English;
    EXPECT_EQ(message.GetString(), "one");
    // With no text stored there is no first one to fall back on, and the result is an empty
    // string.
    EXPECT_EQ(MultiLangMessage{}.GetString(), "");
}

}  // namespace
