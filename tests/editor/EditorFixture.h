#pragma once
// The editor as the game runs it, headless on the fixed clock, driven by the mouse and keys the
// way a person drives it: the pointer moves onto cells and buttons, buttons and keys go down and
// up, and text is typed. User folders point at a fresh temporary folder for each test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game/EditorRun.h"
#include "app/game/HeadlessStart.h"
#include "core/Coord.h"
#include "editor/BackgroundSaves.h"
#include "editor/MapMakerElement.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Renderer.h"
#include "engine/UIElements.h"
#include "engine/UISelectables.h"
#include "engine/World.h"

namespace editortest {

class EditorTest : public ::testing::Test {
protected:
    EditorTest() {
        std::filesystem::create_directories(folder_);
        setenv("BEAMFIELD_CONFIG_DIR", (folder_ / "config").c_str(), 1);
        setenv("BEAMFIELD_DATA_DIR", (folder_ / "data").c_str(), 1);
        engine::Input::Reset();
    }
    ~EditorTest() override {
        engine::Input::Reset();
        std::filesystem::remove_all(folder_);
    }

    // The editor scene, empty or with the named map, after its first frame.
    void Open(const std::string& map = "") {
        std::string error;
        ASSERT_TRUE(game.Begin(error)) << error;
        ASSERT_TRUE(OpenEditor(map, error)) << error;
        Frames(2);
    }

    void Frames(int n) { world.RunFrames(n); }

    static engine::Vector2 ScreenOf(const engine::Vector3& world) {
        const engine::Camera* camera = engine::Camera::main();
        const engine::Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
        return {screen.x, screen.y};
    }
    // The pointer onto the middle of a cell (or a world point), one frame.
    void MoveTo(Coord cell) { MoveToWorld(cell.ToVec3(0)); }
    void MoveToWorld(const engine::Vector3& at) {
        engine::Input::SetMousePosition(ScreenOf(at));
        Frames(1);
    }
    void Button(int button, bool down) {
        engine::Input::QueueMouseButton(button, down);
        Frames(1);
    }
    void Click(Coord cell) { ClickAt(cell.ToVec3(0)); }
    void ClickAt(const engine::Vector3& at) {
        MoveToWorld(at);
        Button(0, true);
        Button(0, false);
    }
    // Holds the left button from the first cell through every cell of the path.
    void Drag(Coord from, std::initializer_list<Coord> path) {
        MoveTo(from);
        Button(0, true);
        for (Coord cell : path) MoveTo(cell);
        Button(0, false);
    }
    void Key(engine::KeyCode key) {
        engine::Input::TapKey(key);
        Frames(2);
    }
    void Hold(engine::KeyCode key, bool down) {
        engine::Input::QueueKey(key, down);
        Frames(1);
    }
    void Type(const std::string& text) {
        engine::Input::QueueText(text);
        Frames(1);
    }
    // Clicks the screen button whose object has that name (the first live one).
    void ClickButton(const std::string& name) {
        for (engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
            if (button->gameObject()->name() != name) continue;
            const engine::Vector3 at = button->transform().position();
            engine::Input::SetMousePosition({at.x, at.y});
            Frames(1);
            Button(0, true);
            Button(0, false);
            return;
        }
        ADD_FAILURE() << "no button " << name;
    }
    // Saves write off the main thread: waits for them and hears their results.
    static void FinishSaves() { BackgroundSaves::Finish(); }
    // The tool's icon in the palette.
    void Choose(const std::string& tool) { ClickButton("Icon" + tool); }

    template <class T = MapMakerElement>
    static std::vector<T*> Elements() {
        std::vector<T*> found;
        for (T* e : MapMakerElement::AllOf<T>())
            if (e->WhatAmI != MapEditorToolMode::BGGrid) found.push_back(e);
        return found;
    }
    static std::string DataFolder() { return std::string(std::getenv("BEAMFIELD_DATA_DIR")); }

    HeadlessGame game{1};
    engine::World& world = game.World();

private:
    // By process too: other checkouts run the same tests at the same time.
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() /
        ("beamfield-editor-" + std::to_string(::getpid()) + "-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

}  // namespace editortest
