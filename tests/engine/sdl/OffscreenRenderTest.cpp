// Frames drawn offscreen by the SDL backend, checked at a few pixels.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <tuple>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Pictures.h"
#include "engine/RendererFigures.h"
#include "engine/RendererLines.h"
#include "engine/Screen.h"
#include "engine/UIElements.h"
#include "engine/World.h"
#include "engine/sdl/ArtCanvas.h"
#include "engine/sdl/ArtRegistry.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "support/ScratchPath.h"

namespace engine::sdl {
namespace {

const Color kBackground{0.1f, 0.2f, 0.3f, 1};
const Color32 kBackground32(kBackground);

// A 1280 x 720 canvas seen by a camera of size 5 at the origin: 72 pixels per unit, and world
// (x, y) at pixel (640 + 72 x, 360 - 72 y).
class OffscreenRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1280, 720);
        GameObject* object = world.CreateGameObject("camera");
        object->transform().SetPosition({0, 0, -10});
        camera = object->AddComponent<Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = kBackground;
    }

    Picture Draw(int width = 1280, int height = 720) {
        auto backend = SdlRenderBackend::Offscreen(width, height);
        EXPECT_NE(backend, nullptr);
        backend->Render(world);
        return *backend->target().Capture();
    }

    SpriteRenderer* Sprite(const char* art, Vector2 at, const Color& colour) {
        GameObject* object = world.CreateGameObject(art);
        object->transform().SetPosition({at.x, at.y, 0});
        auto* sprite = object->AddComponent<SpriteRenderer>();
        sprite->sprite = art;
        sprite->color = colour;
        return sprite;
    }

    World world;
    Camera* camera = nullptr;
};

TEST_F(OffscreenRenderTest, ATintedSpriteShowsAtItsPosition) {
    Sprite("Square", {2, 1}, Color::red());
    const Picture picture = Draw();
    ASSERT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.At(784, 288), Color32(255, 0, 0));
    // Its edges lie half a unit out: 36 pixels.
    EXPECT_EQ(picture.At(784 + 30, 288 - 30), Color32(255, 0, 0));
    EXPECT_EQ(picture.At(784 + 42, 288), kBackground32);
    EXPECT_EQ(picture.At(100, 100), kBackground32);
}

TEST_F(OffscreenRenderTest, ScaleRotationAndParentsPlaceTheArt) {
    SpriteRenderer* sprite = Sprite("Square", {0, 0}, Color::green());
    GameObject* parent = world.CreateGameObject("parent");
    parent->transform().SetPosition({-3, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 0, 45});
    sprite->transform().SetParent(&parent->transform(), false);
    sprite->transform().SetLocalScale({2, 2, 1});
    const Picture picture = Draw();
    // A 2-unit square turned 45 degrees about (-3, 0): its corners reach 1.41 units up and across.
    const int cx = 640 - 216, cy = 360;
    EXPECT_EQ(picture.At(cx, cy - 95), Color32(0, 255, 0));
    EXPECT_EQ(picture.At(cx + 95, cy), Color32(0, 255, 0));
    EXPECT_EQ(picture.At(cx + 60, cy - 60), kBackground32);  // where an unturned square's corner would be
}

TEST_F(OffscreenRenderTest, AWindowOfAnotherShapeIsLetterboxed) {
    Sprite("Square", {0, 0}, Color::red());
    const Picture picture = Draw(1280, 1000);
    EXPECT_EQ(picture.At(640, 70), Color32(0, 0, 0, 255));   // bar above
    EXPECT_EQ(picture.At(640, 930), Color32(0, 0, 0, 255));  // bar below
    EXPECT_EQ(picture.At(10, 150), kBackground32);
    EXPECT_EQ(picture.At(640, 500), Color32(255, 0, 0));
}

TEST_F(OffscreenRenderTest, LayersThenOrderThenCreationDecideWhatIsOnTop) {
    struct Case {
        const char* firstLayer;
        int firstOrder;
        const char* secondLayer;
        int secondOrder;
        bool firstOnTop;
    };
    const Case cases[] = {
        {"ontop", 0, "Default", 0, true},         {"BG", 9, "Default", 0, false},
        {"Default", 5, "Default", 0, true},       {"Default", 0, "Default", 0, false},
        {"ultraontop", -3, "megaontop", 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.firstLayer << " " << c.firstOrder << " / " << c.secondLayer
                                          << " " << c.secondOrder);
        SpriteRenderer* first = Sprite("Square", {0, 0}, Color::red());
        SpriteRenderer* second = Sprite("Square", {0, 0}, Color::blue());
        first->sortingLayerName = c.firstLayer;
        first->sortingOrder = c.firstOrder;
        second->sortingLayerName = c.secondLayer;
        second->sortingOrder = c.secondOrder;
        EXPECT_EQ(Draw().At(640, 360), c.firstOnTop ? Color32(255, 0, 0) : Color32(0, 0, 255));
        first->SetEnabled(false);
        second->SetEnabled(false);
    }
}

TEST_F(OffscreenRenderTest, MeshesTakeTheirMaterialColourAndFade) {
    GameObject* object = world.CreateGameObject("mesh");
    auto* mesh = object->AddComponent<MeshRenderer>();
    mesh->mesh = "Square";
    mesh->material.SetColor("_Color0", Color::green());
    EXPECT_EQ(Draw().At(640, 360), Color32(0, 255, 0));
    mesh->material.SetFloat("_fade", 0);
    EXPECT_EQ(Draw().At(640, 360), kBackground32);
}

TEST_F(OffscreenRenderTest, LinesAreDrawnAtTheirWidth) {
    auto* line = world.CreateGameObject("line")->AddComponent<LineRenderer>();
    line->positions = {{-4, 0, 0}, {4, 0, 0}};
    line->startWidth = line->endWidth = 0.5f;  // 36 pixels
    const Picture picture = Draw();
    EXPECT_EQ(picture.At(640, 360), Color32(255, 255, 255));
    EXPECT_EQ(picture.At(400, 360 + 15), Color32(255, 255, 255));
    EXPECT_EQ(picture.At(400, 360 + 22), kBackground32);
    EXPECT_EQ(picture.At(640 + 72 * 5, 360), kBackground32);  // past its end
}

TEST_F(OffscreenRenderTest, CamerasDrawInDepthOrderInsideTheirViewport) {
    Sprite("Square", {0, 0}, Color::red());
    GameObject* object = world.CreateGameObject("overlay");
    object->transform().SetPosition({100, 100, -10});
    auto* overlay = object->AddComponent<Camera>();
    overlay->depth = 1;
    overlay->rect = {0.5f, 0, 0.5f, 1};
    overlay->backgroundColor = Color::yellow();
    const Picture picture = Draw();
    EXPECT_EQ(picture.At(1000, 360), Color32(Color::yellow()));
    EXPECT_EQ(picture.At(620, 360), Color32(255, 0, 0));  // left half: the main camera
}

TEST_F(OffscreenRenderTest, UIImagesDrawOverTheWorldInCanvasPixels) {
    Sprite("Square", {0, 0}, Color::red());
    GameObject* ui = world.CreateGameObject("panel");
    ui->transform().SetPosition({640, 360, 0});
    ui->AddComponent<UIRect>()->size = {100, 50};
    ui->AddComponent<Image>()->color = Color::blue();
    EXPECT_EQ(Draw().At(640, 360), Color32(0, 0, 255));
    // A hidden canvas group hides it.
    ui->AddComponent<CanvasGroup>()->alpha = 0;
    EXPECT_EQ(Draw().At(640, 360), Color32(255, 0, 0));
}

TEST_F(OffscreenRenderTest, AUIImageShowsTheStoredPictureOfItsSpriteUprightAndAnewWhenItChanges) {
    // Two rows: red at the bottom, green on top.
    StoredPicture stored;
    stored.width = 2;
    stored.height = 2;
    stored.pixels = {Color32(255, 0, 0), Color32(255, 0, 0), Color32(0, 255, 0), Color32(0, 255, 0)};
    ASSERT_TRUE(Pictures::Put("test/two rows", stored));
    GameObject* ui = world.CreateGameObject("preview");
    ui->transform().SetPosition({640, 360, 0});
    ui->AddComponent<UIRect>()->size = {100, 100};
    ui->AddComponent<Image>()->sprite = "test/two rows";
    auto backend = SdlRenderBackend::Offscreen(1280, 720);
    ASSERT_NE(backend, nullptr);
    backend->Render(world);
    Picture shown = *backend->target().Capture();
    EXPECT_EQ(shown.At(640, 360 + 25), Color32(255, 0, 0));
    EXPECT_EQ(shown.At(640, 360 - 25), Color32(0, 255, 0));
    stored.pixels.assign(4, Color32(0, 0, 255));
    ASSERT_TRUE(Pictures::Put("test/two rows", stored));
    backend->Render(world);
    shown = *backend->target().Capture();
    EXPECT_EQ(shown.At(640, 360 + 25), Color32(0, 0, 255));
    stored.pixels.pop_back();
    EXPECT_FALSE(Pictures::Put("test/two rows", stored)) << "pixels that do not fill the size";
    Pictures::Remove("test/two rows");
}

TEST_F(OffscreenRenderTest, AMaskWindowIsDarkAtItsEdgesAndClearInItsMiddle) {
    GameObject* ui = world.CreateGameObject("mask window");
    ui->transform().SetPosition({640, 360, 0});
    ui->AddComponent<UIRect>()->size = {400, 200};
    auto* image = ui->AddComponent<Image>();
    image->sprite = "MaskWindow";
    image->color = Color::red();
    const Picture picture = Draw();
    // The band clears over a fifth of the shorter side (40 pixels) on every side, from the red
    // of the edges to the background inside.
    EXPECT_EQ(picture.At(640, 360), kBackground32);
    EXPECT_EQ(picture.At(640 - 150, 360 + 50), kBackground32);
    for (auto [x, y] : {std::pair{441, 360}, std::pair{838, 360}, std::pair{640, 261}, std::pair{640, 458},
                        std::pair{441, 261}}) {
        const Color32 edge = picture.At(x, y);
        EXPECT_GT(edge.r, 235) << x << ", " << y;
        EXPECT_LT(edge.g, kBackground32.g / 4 + 2) << x << ", " << y;
    }
    const Color32 halfway = picture.At(460, 360);
    EXPECT_GT(halfway.r, 100);
    EXPECT_LT(halfway.r, 160);
}

TEST_F(OffscreenRenderTest, ACameraWithATargetTextureFillsItBottomRowFirst) {
    auto texture = std::make_shared<RenderTexture>(64, 32);
    GameObject* object = world.CreateGameObject("preview");
    object->transform().SetPosition({50, 0, -10});
    auto* preview = object->AddComponent<Camera>();
    preview->orthographicSize = 1;
    preview->targetTexture = texture;
    preview->backgroundColor = Color::black();
    // Fills the upper half of what the preview camera sees.
    SpriteRenderer* sprite = Sprite("Square", {50, 0.5f}, Color::green());
    sprite->transform().SetLocalScale({10, 1, 1});
    Draw();
    const auto pixel = [&](int x, int row) {
        return texture->pixels()[static_cast<std::size_t>(row) * 64 + x];
    };
    EXPECT_EQ(pixel(32, 28), Color32(0, 255, 0));  // a high row: the top of the picture
    EXPECT_EQ(pixel(32, 4), Color32(0, 0, 0));
}

TEST_F(OffscreenRenderTest, AnUnknownSpriteIsATintedSquareAndLoggedOnceANamelessOneIsNotDrawn) {
    Sprite("NoSuchArtAnywhere", {0, 0}, Color::green());
    Sprite("", {3, 0}, Color::green());
    LogCapture log;
    const Picture picture = Draw();
    Draw();
    const Color32 middle = picture.At(640 + 20, 360 + 20);
    EXPECT_GT(middle.g, 100);
    EXPECT_LT(middle.r, 60);
    EXPECT_EQ(picture.At(640 + 216, 360), kBackground32);
    int lines = 0;
    for (const LogLine& line : log.Lines()) lines += line.text.find("NoSuchArtAnywhere") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(OffscreenRenderTest, UITextIsDrawnWithTheSystemFont) {
    if (Fonts::FindFontFile().empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
    GameObject* label = world.CreateGameObject("label");
    label->transform().SetPosition({640, 360, 0});
    label->AddComponent<UIRect>()->size = {400, 80};
    auto* text = label->AddComponent<Text>();
    text->text = "<color=#ff0000>HHHH</color>";
    text->fontSize = 60;
    text->alignment = TextAnchor::MiddleCenter;
    const Picture picture = Draw();
    int red = 0;
    for (int y = 320; y < 400; ++y)
        for (int x = 440; x < 840; ++x) red += picture.At(x, y) == Color32(255, 0, 0);
    EXPECT_GT(red, 500);
    // The font measures the UI's texts while the backend lives: wider than the rough guess.
    auto backend = SdlRenderBackend::Offscreen(64, 64);
    EXPECT_NEAR(text->preferredWidth(), Fonts().MeasureWidth("HHHH", 60), 0.5f);
}

// Where a red "L" of a UI text lands as its object is scaled and turned: the box of its red pixels.
struct Lit {
    int left = 100000, top = 100000, right = -1, bottom = -1;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    // Red pixels in the box's left fifth minus those in its right fifth: an L's upright is on its left.
    int leftHeavy = 0;
};

Lit RedBox(const Picture& picture) {
    Lit lit;
    const auto red = [&](int x, int y) {
        const Color32 c = picture.At(x, y);
        return c.r > 160 && c.g < 90;
    };
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (red(x, y))
                lit = {std::min(lit.left, x), std::min(lit.top, y), std::max(lit.right, x), std::max(lit.bottom, y), 0};
    for (int y = lit.top; y <= lit.bottom; ++y)
        for (int i = 0; i < lit.width() / 5; ++i) lit.leftHeavy += red(lit.left + i, y) - red(lit.right - i, y);
    return lit;
}

TEST_F(OffscreenRenderTest, AUITextTakesItsObjectsWorldScaleAndTurn) {
    if (Fonts::FindFontFile().empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
    GameObject* holder = world.CreateGameObject("holder");
    holder->transform().SetPosition({640, 360, 0});
    GameObject* label = world.CreateGameObject("label");
    label->transform().SetParent(&holder->transform(), false);
    label->AddComponent<UIRect>()->size = {400, 200};
    auto* text = label->AddComponent<Text>();
    text->text = "<color=#ff0000>L</color>";
    text->fontSize = 100;
    text->alignment = TextAnchor::UpperLeft;  // its corner of the box, 200 left of and 100 above the pivot
    const Lit plain = RedBox(Draw());
    ASSERT_GT(plain.width(), 20);
    ASSERT_GT(plain.leftHeavy, 0);

    const auto drawnWith = [&](Vector3 holderScale, Vector3 turn) {
        holder->transform().SetLocalScale(holderScale);
        label->transform().SetLocalEulerAngles(turn);
        return RedBox(Draw());
    };
    // Half size under a half-sized parent: the corner it keeps to moves halfway to the pivot.
    const Lit half = drawnWith({0.5f, 0.5f, 1}, {});
    EXPECT_NEAR(half.width(), plain.width() / 2.0, 3);
    EXPECT_NEAR(half.height(), plain.height() / 2.0, 3);
    EXPECT_NEAR(half.left - 540, (plain.left - 440) / 2.0, 3);
    EXPECT_NEAR(half.top - 310, (plain.top - 260) / 2.0, 3);
    // A sixth of a turn about the upright axis shows it half as wide, as tall as ever.
    const Lit edgeways = drawnWith({1, 1, 1}, {0, 60, 0});
    EXPECT_NEAR(edgeways.width(), plain.width() / 2.0, 3);
    EXPECT_NEAR(edgeways.height(), plain.height(), 2);
    // Half a turn about it shows its back: mirrored about the pivot, the upright on the right.
    const Lit back = drawnWith({1, 1, 1}, {0, 180, 0});
    EXPECT_NEAR(back.right, 1280 - plain.left, 3);
    EXPECT_LT(back.leftHeavy, 0);
    // A quarter turn counter-clockwise about the screen's axis: the corner swings down and left of
    // the pivot, and the letter lies on its back.
    const Lit turned = drawnWith({1, 1, 1}, {0, 0, 90});
    EXPECT_NEAR(turned.width(), plain.height(), 3);
    EXPECT_NEAR(turned.height(), plain.width(), 3);
    EXPECT_LT(turned.left, 640 - 60);
    EXPECT_GT(turned.top, 360 + 100);
    // Shrunk to nothing, it is not drawn at the font's least size.
    EXPECT_EQ(drawnWith({0, 0, 1}, {}).right, -1);
    // Back at rest it draws where it did.
    const Lit again = drawnWith({1, 1, 1}, {});
    EXPECT_EQ(std::tie(again.left, again.top, again.right, again.bottom),
              std::tie(plain.left, plain.top, plain.right, plain.bottom));
}

// A target that changes size when told to, as a window does when resized.
class ResizingTarget final : public RenderTarget {
public:
    explicit ResizingTarget(int width, int height) : canvas_(OffscreenTarget::Create(width, height)) {}
    SDL_Renderer* renderer() const override { return canvas_->renderer(); }
    SDL_Surface* pixels() const override { return canvas_->pixels(); }
    bool SizeChanged() const override {
        return wanted_.x != canvas_->width() || wanted_.y != canvas_->height();
    }
    void Rebuild() override {
        canvas_ = OffscreenTarget::Create(static_cast<int>(wanted_.x), static_cast<int>(wanted_.y));
    }
    void Resize(int width, int height) { wanted_ = {static_cast<float>(width), static_cast<float>(height)}; }

private:
    std::unique_ptr<OffscreenTarget> canvas_;
    Vector2 wanted_{1280, 720};
};

TEST_F(OffscreenRenderTest, AResizedTargetGetsFreshPicturesAndANewLetterbox) {
    Sprite("Wall", {0, 0}, Color::red());
    Sprite("Square", {-4, 0}, Color::green());
    GameObject* label = world.CreateGameObject("label");
    label->transform().SetPosition({640, 100, 0});
    label->AddComponent<Text>()->text = "Score";
    auto target = std::make_unique<ResizingTarget>(1280, 720);
    ResizingTarget& window = *target;
    SdlRenderBackend backend(std::move(target));
    backend.Render(world);
    window.Resize(640, 720);  // half as wide: the canvas shows at half size, bars above and below
    backend.Render(world);
    const Picture picture = *backend.target().Capture();
    ASSERT_EQ(picture.width, 640);
    EXPECT_EQ(picture.At(320, 60), Color32(0, 0, 0, 255));
    EXPECT_EQ(picture.At(320 - 144, 360), Color32(0, 255, 0));  // (-4, 0) at 36 pixels a unit
    EXPECT_EQ(picture.At(20, 300), kBackground32);
}

TEST_F(OffscreenRenderTest, AFigureShowsThePoseOfItsAnimationAndElseItsOwnArt) {
    ArtRegistry::Register("Square/lit", ArtEntry{[](ArtCanvas& c, const ArtStyle&) {
                              c.Rect({-0.5f, -0.5f}, {0.5f, 0.5f}, Color::blue());
                          }});
    GameObject* object = world.CreateGameObject("figure");
    auto* figure = object->AddComponent<SkeletonFigure>();
    figure->skeleton = "Square";
    figure->color = Color::red();
    EXPECT_EQ(Draw().At(640, 360), Color32(255, 0, 0)) << "no animation";
    figure->SetAnimation(0, "lit", true);
    EXPECT_EQ(Draw().At(640, 360), Color32(0, 0, 255));
    figure->SetAnimation(0, "walk", true);
    EXPECT_EQ(Draw().At(640, 360), Color32(255, 0, 0)) << "an animation without a pose of its own";
}

TEST_F(OffscreenRenderTest, AScreenshotIsAPngOfTheFrame) {
    Sprite("Square", {0, 0}, Color::red());
    const std::string path = testsupport::ScratchPath("shot-test.png").string();
    auto backend = SdlRenderBackend::Offscreen(320, 180);
    ASSERT_TRUE(backend->SaveScreenshot(world, path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 320);
    EXPECT_EQ(loaded->h, 180);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* pixels = static_cast<const Color32*>(rgba->pixels);
    EXPECT_EQ(pixels[90 * (rgba->pitch / 4) + 160], Color32(255, 0, 0));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::remove(path.c_str());
    // An unwritable path fails and says so.
    LogCapture log;
    EXPECT_FALSE(backend->SaveScreenshot(world, "/no/such/folder/shot.png"));
    EXPECT_TRUE(log.Contains("Saving file FAILED", LogLevel::Error));
}

}  // namespace
}  // namespace engine::sdl
