// The floor layers kept as a picture: each change to what lies on them shows in the very frame it
// is made, exactly as drawing everything afresh shows it, and what flies over them is drawn over
// the picture every frame.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RendererLines.h"
#include "engine/Screen.h"
#include "engine/UIElements.h"
#include "engine/World.h"
#include "engine/sdl/SdlRenderBackend.h"

namespace engine::sdl {
namespace {

// A 320 x 180 canvas seen by a camera of size 5: 18 pixels per unit.
class FloorPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(320, 180);
        GameObject* object = world.CreateGameObject("camera");
        object->transform().SetPosition({0, 0, -10});
        auto* camera = object->AddComponent<Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
        afresh->SetKeepFloors(false);
    }
    void TearDown() override { Screen::SetSize(1280, 720); }

    SpriteRenderer* Sprite(const char* art, Vector2 at, const Color& colour, const char* layer = "Default",
                           int order = 0) {
        GameObject* object = world.CreateGameObject(art);
        object->transform().SetPosition({at.x, at.y, 0});
        auto* sprite = object->AddComponent<SpriteRenderer>();
        sprite->sprite = art;
        sprite->color = colour;
        sprite->sortingLayerName = layer;
        sprite->sortingOrder = order;
        return sprite;
    }

    // Draws the frame both ways; the number of pixels they differ in.
    int PixelsApart() {
        kept->Render(world);
        afresh->Render(world);
        const Picture a = *kept->target().Capture(), b = *afresh->target().Capture();
        int apart = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) apart += !(a.pixels[i] == b.pixels[i]);
        return apart;
    }

    World world;
    std::unique_ptr<SdlRenderBackend> kept = SdlRenderBackend::Offscreen(320, 180);
    std::unique_ptr<SdlRenderBackend> afresh = SdlRenderBackend::Offscreen(320, 180);
};

TEST_F(FloorPictureTest, EachChangeOnTheFloorShowsInItsOwnFrame) {
    Sprite("Floor", {0, 0}, Color::white(), "BG")->transform().SetLocalScale({12, 8, 1});
    SpriteRenderer* wall = Sprite("Wall", {-2, 0}, Color::red());
    SpriteRenderer* pipe = Sprite("Pipe", {2, 1}, Color::green());
    Sprite("Frame", {2, 1}, Color::white(), "Default", 4);  // over the pipe
    SpriteRenderer* walker = Sprite("Disc", {-4, -2}, Color::blue(), "Default", 5);
    auto* line = world.CreateGameObject("line")->AddComponent<LineRenderer>();
    line->positions = {{-3, 2, 0}, {3, 2, 0}};
    line->startWidth = line->endWidth = 0.2f;
    Sprite("Dot", {0, 0}, Color::yellow(), "ontop");  // flies over everything

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"a figure walks", [&] { walker->transform().SetPosition({-3.5f, -2, 0}); }},
        {"a block changes colour", [&] { pipe->color = Color::cyan(); }},
        {"a block is placed under another's frame", [&] { Sprite("Reactor", {2, 1}, Color::white(), "Default", 2); }},
        {"a block goes", [&] { world.Destroy(wall->gameObject()); }},
        {"a line bends", [&] { line->positions[1] = {3, -1, 0}; }},
        {"a block is hidden", [&] { pipe->SetEnabled(false); }},
        {"a block comes back", [&] { pipe->SetEnabled(true); }},
        {"a block moves above the figure", [&] { pipe->sortingOrder = 6; }},
    };
    for (const auto& [change, make] : changes) {
        make();
        world.RunFrame();  // the destroyed go, the hidden stop drawing
        EXPECT_EQ(PixelsApart(), 0) << change;
    }
    for (int frame = 0; frame < 3; ++frame) {  // and stays so once nothing changes
        world.RunFrame();
        EXPECT_EQ(PixelsApart(), 0) << "still, frame " << frame;
    }
}

// The target keeps its pixels between frames and the picture is copied back only where something
// was drawn over it: what flies over the floor moving every frame, the UI, a second camera over a
// corner of the first (with its own picture), a camera that stops and starts again.
TEST_F(FloorPictureTest, WhatIsDrawnOverThePictureIsGoneTheNextFrame) {
    Sprite("Floor", {0, 0}, Color::white(), "BG")->transform().SetLocalScale({12, 8, 1});
    Sprite("Wall", {-2, 0}, Color::red());
    Sprite("Reactor", {3, 2}, Color::white());  // large in the corner camera, small in the main one
    SpriteRenderer* ball = Sprite("Disc", {-6, 1}, Color::yellow(), "ontop");
    SpriteRenderer* beam = Sprite("Square", {0, -2}, Color(1, 0, 1, 0.5f), "ontop");
    GameObject* ui = world.CreateGameObject("panel");
    ui->AddComponent<UIRect>()->size = {40, 20};
    ui->AddComponent<Image>()->color = Color::blue();
    GameObject* corner = world.CreateGameObject("corner camera");
    corner->transform().SetPosition({3, 2, -10});
    auto* inset = corner->AddComponent<Camera>();
    inset->orthographicSize = 2;
    inset->backgroundColor = Color::green();
    inset->rect = {0.5f, 0.5f, 0.25f, 0.25f};  // whole pixels on 320 x 180
    inset->depth = 1;
    for (int frame = 0; frame < 24; ++frame) {
        ball->transform().SetPosition({-6 + 0.55f * frame, 1 + 0.1f * frame, 0});
        beam->transform().SetLocalScale({1.0f + frame % 5, 0.3f, 1});
        ui->transform().SetPosition({60.0f + 9 * frame, 150, 0});
        ui->SetActive(frame % 7 != 3);
        corner->SetActive(frame < 10 || frame > 14);
        world.RunFrame();
        EXPECT_EQ(PixelsApart(), 0) << "frame " << frame;
    }
}

}  // namespace
}  // namespace engine::sdl
