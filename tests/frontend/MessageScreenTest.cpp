/*
 * Checks the message screen, which has a main and an alternate text of which one shows at a time.
 * Messages go in through the static TV::SetTxt: a bool picks the text, a float gives a fade time
 * in seconds. The tests then run frames and read text, visibility and alpha through TV::Instance.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "frontend/world/TV.h"

namespace {

class MessageScreenTest : public ::testing::Test {
protected:
    MessageScreenTest() {
        screen = engine::CreateGameObject("TV");
        TV::Build(*screen);
        world.RunFrame();
    }
    // Follows the static instance on every call, so it may be used only while a screen exists.
    static TV& Screen() { return *TV::Instance; }
    static const engine::Text& Main() { return *Screen().origTeleText; }
    static const engine::Text& Alt() { return *Screen().AltTeleText; }
    // Adding a half rounds to the nearest frame; a product just under 96 would otherwise be cut to
    // 95.
    void Seconds(float s) { world.RunFrames(static_cast<int>(s * 60 + 0.5f)); }

    engine::World world;
    engine::GameObject* screen = nullptr;
};

TEST_F(MessageScreenTest, AMessageOnTheMainTextHidesTheAlternateOneAgain) {
    TV::SetTxt("Hosting match as Ann.", true);
    EXPECT_TRUE(Alt().gameObject()->activeSelf());
    EXPECT_FALSE(Main().gameObject()->activeSelf());
    EXPECT_EQ(Alt().text, "Hosting match as Ann.");
    TV::SetTxt("Exiting", false);
    EXPECT_EQ(Main().text, "Exiting");
    EXPECT_TRUE(Main().gameObject()->activeSelf());
    EXPECT_FALSE(Alt().gameObject()->activeSelf());
}

TEST_F(MessageScreenTest, AFadedMessageFadesOutAndAPlainOneStopsTheFadeAtFullStrength) {
    TV::SetTxt("Searching for Match", 3.0f);
    Seconds(1.5f);
    // Half of the 3 s has passed; the tolerance covers a few frames of 1/180 each.
    EXPECT_NEAR(Main().color.a, 0.5f, 0.02f);
    Seconds(1.6f);
    EXPECT_FLOAT_EQ(Main().color.a, 0);
    EXPECT_EQ(Main().text, "Searching for Match");

    TV::SetTxt("Searching for Match", 3.0f);
    Seconds(1);
    TV::SetTxt("Exiting", false);
    Seconds(1);
    EXPECT_FLOAT_EQ(Main().color.a, 1) << "the fade was stopped";
}

TEST_F(MessageScreenTest, TurnedOnAgainWhileTheAlternateTextShowsTheMainTextStaysTheMain) {
    TV::SetTxt("waiting", true);
    // Switching off and on must not make the text now showing, the alternate one, count as the
    // main.
    screen->SetActive(false);
    screen->SetActive(true);
    TV::SetTxt("Exiting", false);
    EXPECT_EQ(Main().text, "Exiting");
    EXPECT_EQ(Alt().text, "waiting");
}

TEST_F(MessageScreenTest, WithoutAScreenMessagesGoNowhere) {
    engine::Destroy(screen);
    // The frame lets the destruction finish before Instance is tested.
    world.RunFrame();
    EXPECT_FALSE(TV::Instance);
    TV::SetTxt("Exiting", false);
    TV::SetTxt("Searching", 3.0f);
}

}  // namespace
