// The SDL backend drawing offscreen at 1280 x 720: a fixed synthetic load (a floor of cells, a few
// hundred blocks of every kind, energy balls with trails, connection lines, beams, particles, world
// texts and UI texts), and the busy arena of the simulation benchmarks framed by the match camera,
// also for windows of 1920 x 1080 and 3840 x 2160 (drawn at the canvas's size and scaled in one
// copy, as the window does). The yardstick: one alpha-blended pass over a 1280 x 720 frame, so that
// the frames' costs read as a number of such passes on any machine, quiet or loaded.

#include <benchmark/benchmark.h>

#include "bench/BusyArena.h"

#include <memory>
#include <vector>
#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RendererEffects.h"
#include "engine/RendererFigures.h"
#include "engine/RendererLines.h"
#include "engine/Screen.h"
#include "engine/UIElements.h"
#include "engine/World.h"
#include "engine/sdl/PixelBlend.h"
#include "engine/sdl/RenderTarget.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "match/ArenaScene.h"
#include "match/CameraManager.h"

namespace {

using namespace engine;

constexpr int kColumns = 26, kRows = 14;
const Color kTeams[2] = {{0.25f, 0.55f, 1, 1}, {1, 0.35f, 0.3f, 1}};

// Moves in a circle, so that trails and particles have something to follow.
struct Orbiter : Component {
    Vector2 centre;
    float phase = 0;
    void Update() override {
        phase += 0.05f;
        transform().SetPosition(
            {centre.x + Mathf::Cos(phase) * 0.6f, centre.y + Mathf::Sin(phase) * 0.6f, 0});
    }
};

Vector3 Cell(int column, int row) {
    return {static_cast<float>(column) - kColumns / 2.0f + 0.5f,
            static_cast<float>(row) - kRows / 2.0f + 0.5f, 0};
}

template <class T>
T* Make(World& world, const char* name, Vector3 at) {
    GameObject* object = world.CreateGameObject(name);
    object->transform().SetPosition(at);
    return object->AddComponent<T>();
}

void BuildSyntheticArena(World& world) {
    Random::InitState(7);
    RandomStream& random = Random::Sim();
    auto* camera = Make<Camera>(world, "camera", {0, 0, -10});
    camera->orthographicSize = kRows / 2.0f + 0.5f;
    camera->backgroundColor = Color(0.05f, 0.05f, 0.07f, 1);
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) {
            auto* floor = Make<SpriteRenderer>(world, "floor", Cell(c, r));
            floor->sprite = "Floor";
            floor->sortingLayerName = "BG";
        }
    const char* blocks[] = {"Wall", "Reactor", "Zaptor", "Pipe", "PipeJunction", "Shop", "FuelNode", "Base"};
    for (int i = 0; i < 220; ++i) {
        const char* art = blocks[i % 8];
        auto* block =
            Make<SpriteRenderer>(world, art, Cell(random.Range(0, kColumns), random.Range(0, kRows)));
        block->sprite = art;
        block->color = kTeams[i % 2];
        if (i % 8 == 2) {
            auto* barrel = Make<SpriteRenderer>(world, "barrel", block->transform().position());
            barrel->sprite = "ZaptorBarrel";
            barrel->color = kTeams[i % 2];
            barrel->sortingOrder = 1;
        }
        if (i % 4 == 0) {
            auto* bar =
                Make<MeshRenderer>(world, "health", block->transform().position() + Vector3(0, 0.45f, 0));
            bar->transform().SetLocalScale({0.8f, 0.12f, 1});
            bar->mesh = "HealthBar";
            bar->material.SetFloat("_Float0", random.value());
            bar->sortingLayerName = "ontop";
        }
    }
    for (int i = 0; i < 120; ++i) {
        auto* ball =
            Make<MeshRenderer>(world, "ball", Cell(random.Range(0, kColumns), random.Range(0, kRows)));
        ball->transform().SetLocalScale({0.4f, 0.4f, 1});
        ball->mesh = "EnergyBall";
        ball->material.SetColor("_Color1", kTeams[i % 2]);
        ball->sortingLayerName = "ontop";
        auto* orbit = ball->gameObject()->AddComponent<Orbiter>();
        orbit->centre = Vector2(ball->transform().position());
        orbit->phase = random.Range(0.0f, 6.0f);
        auto* trail = ball->gameObject()->AddComponent<TrailRenderer>();
        trail->time = 0.3f;
        trail->startColor = kTeams[i % 2];
        trail->startWidth = 0.12f;
    }
    for (int i = 0; i < 60; ++i) {
        auto* line = Make<LineRenderer>(world, "connection", {});
        const Vector3 from = Cell(random.Range(0, kColumns), random.Range(0, kRows));
        line->positions = {from, from + Vector3(1, 0, 0), from + Vector3(1, 1, 0)};
        line->startColor = line->endColor = kTeams[i % 2];
        line->startWidth = line->endWidth = 0.08f;
    }
    for (int i = 0; i < 8; ++i) {
        auto* beam =
            Make<MeshRenderer>(world, "beam", Cell(random.Range(3, kColumns - 3), random.Range(0, kRows)));
        beam->transform().SetLocalScale({5, 0.3f, 1});
        beam->mesh = "Beam";
        beam->material.SetColor("_Color0", kTeams[i % 2]);
        beam->material.SetColor("_Color1", kTeams[i % 2]);
        beam->sortingLayerName = "ontop";
        auto* sparks = Make<ParticleSystem>(world, "hit", beam->transform().position() + Vector3(2.5f, 0, 0));
        sparks->startSize = 0.15f;
        sparks->emissionRate = 30;
        sparks->startLifetime = 0.5f;
        sparks->startSpeed = 2;
    }
    for (int i = 0; i < 30; ++i) {
        auto* price = Make<TextMesh>(world, "price", Cell(random.Range(0, kColumns), random.Range(0, kRows)));
        price->text = std::to_string(i % 5 + 1);
        price->characterSize = 0.3f;
        price->fontSize = 14;
        price->anchor = TextAnchor::MiddleCenter;
        price->sortingLayerName = "megaontop";
    }
    const char* labels[] = {"3", "<color=#4090ff>Blue 2</color>  -  <color=#ff5050>1 Red</color>",
                            "Energy 140", "Energy 95", "Round 3"};
    for (int i = 0; i < 5; ++i) {
        GameObject* ui = world.CreateGameObject("label");
        ui->transform().SetPosition({640, 690.0f - i * 40, 0});
        ui->AddComponent<UIRect>()->size = {600, 40};
        auto* text = ui->AddComponent<Text>();
        text->text = labels[i];
        text->fontSize = 28;
        text->alignment = TextAnchor::MiddleCenter;
    }
}

// Times the backend drawing the world, with the draw calls of a frame. The world plays a frame
// (untimed, drawing nothing) before each drawing, so that what moves in a match moves here; the
// timing starts after two and a half seconds of drawing, once the backend has made its pictures
// (the longest loops of moving art last 2.4 s) and kept what stands still, as in a match under way.
// Frames for a window of that size: drawn at the canvas's size, then scaled into the window's
// picture when it is larger.
void TimeOffscreenFrames(benchmark::State& state, World& world, int windowWidth = 1280, int windowHeight = 720) {
    std::unique_ptr<sdl::SdlRenderBackend> backend;
    if (windowWidth == Screen::width() && windowHeight == Screen::height()) {
        backend = sdl::SdlRenderBackend::Offscreen(windowWidth, windowHeight);
    } else if (auto target = sdl::ScaledOffscreenTarget::Create(Screen::width(), Screen::height(), windowWidth,
                                                                windowHeight)) {
        backend = std::make_unique<sdl::SdlRenderBackend>(std::move(target));
    }
    if (!backend) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    for (int frame = 0; frame < 150; ++frame) {
        world.RunFrame();
        backend->Render(world);
    }
    long drawCalls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.RunFrame();
        state.ResumeTiming();
        backend->Render(world);
        drawCalls = backend->lastFrameDrawCalls();
    }
    state.counters["draw calls"] = static_cast<double>(drawCalls);
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RenderBusyArenaOffscreen(benchmark::State& state) {
    Log::SetThreshold(LogLevel::Warning);
    Screen::SetSize(1280, 720);
    World world;
    BuildSyntheticArena(world);
    world.RunFrames(30);  // trails and particles fill up
    TimeOffscreenFrames(state, world);
}
BENCHMARK(BM_RenderBusyArenaOffscreen)->Unit(benchmark::kMillisecond);

// The busy arena as it stands after its settling (balls with their trails in flight, six beams with
// their hit effects, the banks full), seen by a main camera framed as a match frames its arena:
// the playable area, the bases, the pipes and the blocks all in view.
void BM_RenderBusyMatchOffscreen(benchmark::State& state) {
    Log::SetThreshold(LogLevel::Warning);
    Screen::SetSize(1280, 720);
    World world;
    CameraManager& framing = BuildBusyArena(world);
    GameObject* cameraObject = world.CreateGameObject("Main Camera");
    cameraObject->transform().SetPosition({0, 0, ArenaScene::CameraDepth});
    framing.SetCameraToVolumeBounds(cameraObject->AddComponent<Camera>());
    TimeOffscreenFrames(state, world, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    state.counters["balls"] = BallsInFlight();
    state.counters["firing"] = FiringTurrets();
}
BENCHMARK(BM_RenderBusyMatchOffscreen)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

// Small pictures' rows blended onto a target, as stamps are: rows of a soft glow's width (its
// alpha falling off from the middle), tinted, a screen's worth of pixels per iteration.
void BM_BlendTintedRows(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int rows = 1280 * 720 / width;
    std::vector<Uint32> picture(static_cast<std::size_t>(width)), target(1280 * 720, 0xff203040u);
    for (int x = 0; x < width; ++x) {
        const int middle = width / 2, off = x > middle ? x - middle : middle - x;
        const Uint32 alpha = static_cast<Uint32>(255 - 255 * off / (middle + 1));
        picture[static_cast<std::size_t>(x)] = alpha << 24 | 0x80c0ff;
    }
    const sdl::TintedRowBlender blend(SDL_Color{255, 180, 90, 200});
    for (auto _ : state) {
        for (int y = 0; y < rows; ++y)
            blend.Blend(picture.data(), target.data() + static_cast<std::size_t>(y) * width, width);
        benchmark::DoNotOptimize(target.data());
    }
    state.SetItemsProcessed(state.iterations() * rows * width);
}
BENCHMARK(BM_BlendTintedRows)->Arg(3)->Arg(20)->Arg(104)->Unit(benchmark::kMillisecond);

// The yardstick: one alpha-blended fill over every pixel of a 1280 x 720 frame.
void BM_AlphaBlendedPass1280x720(benchmark::State& state) {
    auto target = sdl::OffscreenTarget::Create(1280, 720);
    if (!target) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    SDL_Renderer* renderer = target->renderer();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    Uint8 shade = 0;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, shade++, 90, 200, 128);
        SDL_RenderFillRect(renderer, nullptr);
        SDL_RenderFlush(renderer);
    }
}
BENCHMARK(BM_AlphaBlendedPass1280x720)->Unit(benchmark::kMillisecond);

}  // namespace
