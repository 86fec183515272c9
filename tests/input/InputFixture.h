/*
 * Provides recorders for the two ends of the input chain and the fixture that holds their journal.
 * RecordingScheme takes the place of a real scheme, to show what a pad is turned into; FakePlayer
 * takes the place of a player, to show what a scheme makes of its input. Recorders given the same
 * journal keep the order of calls across objects, and Take empties it between steps. Tests set the
 * fake player's public fields to choose the state a scheme gets to see.
 */
#pragma once
// Shared by the input tests: a World on the fixed 1/60 s clock with the input state, the control
// settings and the key binds put back after each test; a fake player that writes what its scheme
// tells it into a journal; and a scheme that writes every call it receives.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/services/InputServices.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "input/InputManager.h"
#include "input/KeyBinds.h"
#include "input/SchemePlayer.h"

namespace input_testing {

using Journal = std::vector<std::string>;

// The closing return is reached only by a value outside the four directions, as the switch has no
// default.
inline std::string Name(Direction dir) {
    switch (dir) {
        case Direction::Up:
            return "Up";
        case Direction::Down:
            return "Down";
        case Direction::Left:
            return "Left";
        case Direction::Right:
            return "Right";
    }
    return "?";
}

class FakePlayer : public PlayerBase, public SchemePlayer {
public:
    explicit FakePlayer(Journal& journal) : journal_(journal) {}

    bool IsRemote() const override { return remote; }
    int PlayerTeamNum() const override { return 1; }

    bool Moving() const override { return moving; }
    Direction Facing() const override { return facing; }
    bool FirstFreeFrame() const override { return firstFreeFrame; }
    void LocalMove(Direction dir) override { Note("LocalMove " + Name(dir)); }
    void LocalTurn(Direction dir) override { Note("LocalTurn " + Name(dir)); }
    void ActualTurn(Direction dir, bool tellothers, bool dontactuallyturn) override {
        Note("ActualTurn " + Name(dir) + (tellothers ? " tell" : " quiet") +
             (dontactuallyturn ? " dont" : ""));
    }
    void MoveFree(engine::Vector2 v, float magnitude, float turnthresh, float movemin,
                  float movemax) override {
        // The numbers are kept aside and the journal gets only the name, so that tests can compare
        // floats with a tolerance. The next call overwrites them.
        lastFree = {v, magnitude, turnthresh, movemin, movemax};
        Note("MoveFree");
    }
    void Action() override { Note("Action"); }
    bool AreYeHoldin() const override { return holding; }
    bool IAmDead() const override { return dead; }
    bool IsComputer() const override { return computer; }
    // Hands out a plain pointer while the player keeps ownership. It is null until a test sets a
    // scheme, and one fetched earlier is no longer valid once the scheme is replaced.
    ControlScheme* CurrentScheme() const override { return scheme.get(); }

    struct FreeCall {
        engine::Vector2 stick;
        float magnitude = 0, turnthresh = 0, movemin = 0, movemax = 0;
    };

    bool remote = false, computer = false, dead = false;
    bool moving = false, firstFreeFrame = false, holding = false;
    Direction facing = Direction::Up;
    FreeCall lastFree;
    std::unique_ptr<ControlScheme> scheme;

private:
    void Note(std::string line) { journal_.push_back(std::move(line)); }
    // Held by reference, so the journal must outlive the player.
    Journal& journal_;
};

// Writes every operation it receives, as "AxisOne Up", "ActionPressed", "FreeAxis"...
class RecordingScheme : public ControlScheme {
public:
    explicit RecordingScheme(Journal& journal) : journal_(journal) {}
    void AxisOne(Direction dir) override { Note("AxisOne " + Name(dir)); }
    void AxisOneStick(Direction dir) override { Note("AxisOneStick " + Name(dir)); }
    void AxisTwo(Direction dir) override { Note("AxisTwo " + Name(dir)); }
    void AxisThree(Direction dir) override { Note("AxisThree " + Name(dir)); }
    void SmallAxis(Direction dir) override { Note("SmallAxis " + Name(dir)); }
    void ActionPressed() override { Note("ActionPressed"); }
    void ActionReleased() override { Note("ActionReleased"); }
    void HoldPressed() override { Note("HoldPressed"); }
    void HoldReleased() override { Note("HoldReleased"); }
    void FreeAxis(engine::Vector2 v, float magnitude, float turnthresh, float movemin,
                  float movemax) override {
        lastFree = {v, magnitude, turnthresh, movemin, movemax};
        Note("FreeAxis");
    }
    FakePlayer::FreeCall lastFree;

private:
    void Note(std::string line) { journal_.push_back(std::move(line)); }
    Journal& journal_;
};

// Input state, key binds and settings are global, so the constructor clears or saves them and the
// destructor puts them back, even when an assertion ended the test early. The destructor's body
// runs while the world and its objects still exist, since members are destroyed only after it.
class InputTest : public ::testing::Test {
protected:
    InputTest() {
        engine::Input::Reset();
        KeyBindTables::ResetKeyBinds();
        savedScheme_ = Constants::LocalControlScheme;
        // Current is copied into the list, so what a test changes later does not reach the saved
        // values.
        for (auto& [key, value] : Constants::ControlBoolsPrefs()) savedBools_.push_back({key, value.Current});
        for (auto& [key, value] : Constants::ControlPrefFloats())
            savedFloats_.push_back({key, value.Current});
    }
    ~InputTest() override {
        engine::Input::Reset();
        KeyBindTables::ResetKeyBinds();
        Constants::LocalControlScheme = savedScheme_;
        for (auto [key, value] : savedBools_) Constants::SetControlBool(key, value);
        for (auto [key, value] : savedFloats_) Constants::SetControlFloat(key, value);
        // These two are not saved beforehand: they go to fixed values, no scheme and true,
        // whatever they held before the test.
        InputServices::MenuControlScheme.reset();
        InputManager::VirtualPadsFromKeys = true;
    }

    FakePlayer* MakePlayer(const std::string& name = "player") {
        return world.CreateGameObject(name)->AddComponent<FakePlayer>(journal);
    }
    // The journal's lines since the last call.
    Journal Take() { return std::exchange(journal, {}); }
    void Frame() { world.RunFrame(); }

    // Declared before the world so that it is destroyed after it, because players made in the
    // world hold a reference to it.
    Journal journal;
    engine::World world;

private:
    ControlSchemes savedScheme_;
    std::vector<std::pair<ControlPrefs, bool>> savedBools_;
    std::vector<std::pair<ControlPrefs, float>> savedFloats_;
};

}  // namespace input_testing
