/*
 * Checks the preview pictures of the built-in map types: that no two look alike, that chosen cells
 * carry the expected colours, and that a picture can be named without being made. Two of the tests
 * put a DefaultMapImages component in a world, let DefaultMapPictures::Give fill it, and then go
 * from map type to sprite name to stored picture. The colour test draws its pictures directly and
 * needs no world. The picture store is reached through static calls, so the last test clears it
 * before checking that nothing was made.
 */
#include <gtest/gtest.h>

#include "engine/Pictures.h"
#include "engine/World.h"
#include "maps/DefaultMapImages.h"
#include "maps/DefaultMapPictures.h"
#include "maps/MapPicture.h"

namespace {

using engine::Color32;

// The menu's pictures component with the pictures made (or only named).
DefaultMapImages& MenuImages(engine::World& world, bool drawn) {
    auto* images = world.CreateGameObject("DefaultMapImages")->AddComponent<DefaultMapImages>();
    DefaultMapPictures::Give(*images, drawn);
    // The frame runs after Give, so the component's first frame already finds its pictures named.
    world.RunFrame();
    return *images;
}

// A type without a sprite name and a name without a stored picture end in the same reported
// failure.
const engine::StoredPicture& PictureOf(DefaultMapType type) {
    const std::optional<std::string> sprite = DefaultMapImages::SpriteFromDefaultMap(type);
    const engine::StoredPicture* picture = sprite ? engine::Pictures::Find(*sprite) : nullptr;
    if (!picture) {
        ADD_FAILURE() << "no picture for map type " << static_cast<int>(type);
        // ADD_FAILURE lets the test go on, so a reference must still be returned; being static,
        // the empty picture outlives the call.
        static const engine::StoredPicture none;
        return none;
    }
    return *picture;
}

Color32 PixelAt(const engine::StoredPicture& picture, Coord cell) {
    const Coord pixel = MapPicture::CentrePixel(cell);
    // Pixels lie row by row: pixel (3, 2) of a picture 10 wide is index 2 * 10 + 3 = 23. A pixel
    // outside the picture makes at() throw.
    return picture.pixels.at(static_cast<std::size_t>(pixel.y * picture.width + pixel.x));
}

TEST(DefaultMapPictures, EveryMapTypeUpToProceduralHasAPictureOfItsOwnAndCustomSharesRandoms) {
    engine::World world;
    MenuImages(world, true);
    for (int a = 0; a < DefaultMapPictures::Count; ++a) {
        const engine::StoredPicture& one = PictureOf(static_cast<DefaultMapType>(a));
        EXPECT_EQ(one.width, MapPicture::Width);
        EXPECT_EQ(one.height, MapPicture::Height);
        // Stopping below a compares each pair once: type 3 is held against 0, 1 and 2.
        for (int b = 0; b < a; ++b)
            EXPECT_NE(one.pixels, PictureOf(static_cast<DefaultMapType>(b)).pixels)
                << "map types " << a << " and " << b << " look alike";
    }
    EXPECT_EQ(DefaultMapImages::SpriteFromDefaultMap(DefaultMapType::Custom),
              DefaultMapImages::SpriteFromDefaultMap(DefaultMapType::Random));
}

TEST(DefaultMapPictures, APictureShowsTheArenaOfItsMap) {
    struct Case {
        DefaultMapType type;
        Coord cell;
        Color32 colour;
        const char* what;
    };
    // Cells are map cells, not pixels, and may be negative, since the picture also shows what lies
    // around the area. Arena's bases at x = 0 and x = 16 mirror each other about column 8.
    const Case cases[] = {
        {DefaultMapType::Arena, {8, 5}, MapPicture::FuelNode, "a fuel node"},
        {DefaultMapType::Arena, {1, 1}, MapPicture::Floor, "the floor"},
        {DefaultMapType::Arena, {-1, 5}, MapPicture::Background, "outside the area"},
        {DefaultMapType::Arena, {0, 5}, MapPicture::TeamColour(1), "the left base"},
        {DefaultMapType::Arena, {16, 5}, MapPicture::TeamColour(2), "the right base"},
        {DefaultMapType::Arena, {-2, 0}, MapPicture::TeamColour(1), "the left team's pipe"},
        {DefaultMapType::Arena, {13, 10}, MapPicture::Wall, "a corner wall"},
        {DefaultMapType::ArenaWithWall, {8, 5}, MapPicture::WeakWall, "the wall over a node"},
        {DefaultMapType::ArenaMineCraft, {8, 3}, MapPicture::WeakWall, "the blocks over a node"},
        {DefaultMapType::ArenaSuper, {8, 5}, MapPicture::MegaFuelNode, "the strongest node"},
        {DefaultMapType::ArenaSuper, {8, 2}, MapPicture::SuperFuelNode, "a super node"},
        {DefaultMapType::ArenaSuper, {8, 4}, MapPicture::SuperWall, "a super wall"},
        {DefaultMapType::Random, {8, 2}, MapPicture::FuelNode, "the question mark's dot"},
        {DefaultMapType::Random, {3, 0}, MapPicture::Wall, "a corner wall"},
        {DefaultMapType::Procedural, {11, 9}, MapPicture::FuelNode, "a mirrored node"},
        {DefaultMapType::Procedural, {12, 9}, MapPicture::WeakWall, "a mirrored wall"},
    };
    for (const Case& c : cases) {
        const engine::StoredPicture picture = MapPicture::Draw(DefaultMapPictures::Shown(c.type));
        const Color32 shown = PixelAt(picture, c.cell);
        EXPECT_EQ(shown, c.colour) << c.what << " of map type " << static_cast<int>(c.type) << " at ("
                                   << c.cell.x << ", " << c.cell.y << ")";
    }
}

TEST(DefaultMapPictures, ARunThatDrawsNothingNamesThePicturesWithoutMakingThem) {
    // Without this, pictures stored by an earlier test would be found below and the result would
    // depend on test order.
    for (int i = 0; i < DefaultMapPictures::Count; ++i)
        engine::Pictures::Remove(DefaultMapPictures::SpriteName(static_cast<DefaultMapType>(i)));
    engine::World world;
    MenuImages(world, false);
    const std::optional<std::string> arena = DefaultMapImages::SpriteFromDefaultMap(DefaultMapType::Arena);
    ASSERT_TRUE(arena);
    EXPECT_FALSE(engine::Pictures::Find(*arena));
    // The name obtained before drawing must find the picture made now, so both modes have to use
    // the same names.
    DefaultMapPictures::Give(*DefaultMapImages::Instance, true);
    EXPECT_TRUE(engine::Pictures::Find(*arena));
}

}  // namespace
