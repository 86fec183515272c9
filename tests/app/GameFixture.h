#pragma once
// The game as the window starts it, headless on the fixed clock: the input manager with the key
// binds' virtual pads, the front end, the match flow and the persistent object, then a local
// two-player match (or the menus). Keys are scripted through the engine's input. The stored
// preferences go to a fresh folder.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "app/game/GameStart.h"
#include "app/game/MapChoice.h"
#include "arena/Block.h"
#include "core/References.h"
#include "engine/DeviceStep.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "frontend/menus/MenuSpawner.h"
#include "frontend/menus/MyMenuItem.h"
#include "match/ApplicationQuit.h"
#include "match/ArenaRefs.h"
#include "match/GameMaster.h"
#include "match/Player.h"
#include "match/ThreeTwoOneGo.h"

namespace apptest {

class GameTest : public ::testing::Test {
protected:
    GameTest() {
        configDir =
            std::filesystem::temp_directory_path() /
            ("beamfield-app-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
             std::to_string(getpid()));
        std::filesystem::remove_all(configDir);
        engine::Files::SetConfigPath(configDir.string());
        engine::PlayerPrefs::Unload();
        engine::Input::Reset();
        ApplicationQuit::SetStopper(nullptr);
    }
    ~GameTest() override {
        engine::Input::Reset();
        engine::Time::timeScale = 1;
        FrontEndServices::WhichMenuToGoto = Menus::StartMenu;
        engine::PlayerPrefs::Unload();
        engine::Files::SetConfigPath("");
        std::filesystem::remove_all(configDir);
    }

    // Starts the game on the map (mirrored: from the right-hand seat) and plays until the count-in
    // has let the players go.
    void Begin(const std::string& map = "Arena", bool mirrored = false) {
        GameMaster* gm = GameStart::Begin();
        ASSERT_TRUE(gm);
        std::string error;
        const auto choice = MapChoice::Named(map, error);
        ASSERT_TRUE(choice) << error;
        choice->Launch(*gm, mirrored);
        PlayUntilNewArena();
        for (int i = 0; i < 600 && ThreeTwoOneGo::Instance; ++i) world.RunFrame();
        ASSERT_FALSE(ThreeTwoOneGo::Instance) << "the count-in did not end";
    }
    void PlayUntilNewArena() {
        const engine::Handle<ArenaRefs> before = ArenaRefs::Instance;
        for (int i = 0; i < 3 && ArenaRefs::Instance == before; ++i) world.RunFrame();
        ASSERT_NE(ArenaRefs::Instance, before) << "no new arena was loaded";
        world.RunFrame();
    }

    void Frames(int n) { world.RunFrames(n); }
    // Holds the key for so many frames, then lets it go.
    void Hold(engine::KeyCode key, int frames) {
        engine::Input::PressKey(key);
        Frames(frames);
        engine::Input::ReleaseKey(key);
        Frames(1);
    }
    void Tap(engine::KeyCode key) {
        engine::Input::TapKey(key);
        Frames(2);
    }
    // Moves the mouse to a window pixel (top left origin), as the platform reports it, and lets a
    // frame see it.
    void MouseTo(engine::Vector2 pixel) {
        engine::DeviceStep step;
        step.kind = engine::DeviceStep::Kind::MouseMove;
        step.hasPosition = true;
        step.position = pixel;
        step.Queue();
        Frames(1);
    }

    // Walks player 1 as a person does, one cell at a time: each key of the path ("D" right, "A"
    // left, "W" up, "S" down) goes down, stays held until the player stands on the next cell, and
    // comes up.
    void WalkPath(const std::string& path) {
        for (char key : path) {
            engine::DeviceStep step;
            step.kind = engine::DeviceStep::Kind::Key;
            step.key = key == 'D' ? engine::KeyCode::D : key == 'A' ? engine::KeyCode::A : key == 'W' ? engine::KeyCode::W : engine::KeyCode::S;
            step.press = engine::DeviceStep::Press::Down;
            engine::DeviceStep release = step;
            release.press = engine::DeviceStep::Press::Up;
            HeldUntilStepped(step, release, key == 'D' || key == 'A');
        }
    }
    // Makes the press, then the release once player 1 has moved to another cell and come to its
    // middle along the way it walks (a free-moving character stops where it is let go, so a person
    // lets go once it stands on the cell, not as it crosses the edge).
    void HeldUntilStepped(const engine::DeviceStep& press, const engine::DeviceStep& release, bool across) {
        const std::optional<Coord> from = Cell();
        ASSERT_TRUE(from) << "no player to walk";
        press.Queue();
        for (int i = 0; i < 60 && (Cell() == from || OffMiddle(across) > MiddleReach); ++i) Frames(1);
        ASSERT_NE(Cell(), from) << "the player did not step";
        release.Queue();
        Frames(2);
    }
    // How far player 1 stands from its cell's middle across (x) or up (y); 0 once it has gone (a
    // step that leaves the room).
    float OffMiddle(bool across) {
        const Player* player = Refs::Ref ? Refs::Ref->GetPlayer<Player>(1) : nullptr;
        if (!player || !player->_Block) return 0;
        const engine::Vector3 at = player->transform().position();
        const Coord cell = player->_Block->Position;
        return std::fabs(across ? at.x - float(cell.x) : at.y - float(cell.y));
    }
    // Over half of a frame's glide, so that one frame of the walk lands within it.
    static constexpr float MiddleReach = 0.05f;
    // Player 1's cell; none while no arena with the player is loaded.
    std::optional<Coord> Cell() {
        const Player* player = Refs::Ref ? Refs::Ref->GetPlayer<Player>(1) : nullptr;
        if (!player || !player->_Block) return std::nullopt;
        return player->_Block->Position;
    }
    Player& P(int num) { return *Refs::Ref->GetPlayer<Player>(num); }
    Coord CellOf(int num) { return P(num)._Block->Position; }
    OldMatch& Match() { return *GameMaster::Current()->_Match; }
    // The arena's menu with rows up (win/lose or in-match); null when none is.
    static MenuSpawner* OpenArenaMenu() {
        for (MenuSpawner* spawner : engine::FindObjectsOfType<MenuSpawner>())
            if (spawner->Arena && !spawner->CurrentMenu.empty()) return spawner;
        return nullptr;
    }
    static std::vector<std::string> RowsOf(const MenuSpawner& spawner) {
        std::vector<std::string> shown;
        for (const auto& row : spawner.CurrentMenu)
            shown.push_back(row && row->Text ? row->Text->text : std::string("(no label)"));
        return shown;
    }

    std::filesystem::path configDir;
    engine::World world;
};

}  // namespace apptest
