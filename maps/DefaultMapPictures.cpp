#include "maps/DefaultMapPictures.h"

#include <array>

#include "core/Constants.h"
#include "engine/Pictures.h"
#include "maps/DefaultMapData.h"
#include "maps/MapGenerator.h"
#include "maps/MapLoader.h"
#include "maps/MapPicture.h"

namespace {

// The defaults do not depend on the kind of match, except for the guided tutorial's zone.
constexpr auto AnyMatch = static_cast<SpecialMatchType>(0);
constexpr int YMirrorPos = 5;

// A question mark on the default area, its dot at (8, 2).
constexpr std::array<Coord, 10> QuestionMark = {Coord{7, 9}, {8, 9}, {9, 9}, {6, 8}, {10, 8},
                                                {10, 7},     {9, 6}, {8, 5}, {8, 4}, {8, 2}};

// What the generator makes with both mirrors: a scatter in the bottom-left quarter, mirrored into
// the other three as the generator mirrors.
constexpr std::array<Coord, 4> SampleNodes = {Coord{5, 1}, {7, 3}, {4, 4}, {6, 2}};
constexpr std::array<Coord, 3> SampleWalls = {Coord{4, 1}, {5, 3}, {7, 4}};

template <class Item>
void MirrorBothWays(std::vector<Item>& things) {
    MapGenerator::MirrorAll(things, true, false, Constants::XMirrorPos);
    MapGenerator::MirrorAll(things, false, true, YMirrorPos);
}

template <std::size_t N>
void AddNodes(MapData& map, const std::array<Coord, N>& cells) {
    for (Coord cell : cells) map.FuelNodes.emplace_back(cell.ToVec3(0), DamageType::OneNormal);
}

MapData DrawnMap(DefaultMapType type) {
    MapData map;
    if (type == DefaultMapType::Random) {
        AddNodes(map, QuestionMark);
    } else if (type == DefaultMapType::Procedural) {
        AddNodes(map, SampleNodes);
        for (Coord cell : SampleWalls) map.MapBlocks.emplace_back(cell, Things::WeakWall);
        MirrorBothWays(map.FuelNodes);
        MirrorBothWays(map.MapBlocks);
    } else if (const MatchMapData builtIn = DefaultMapData::MatchMapDataFromMapType(type); builtIn.MapData) {
        map = *builtIn.MapData;
    }
    return map;
}

}  // namespace

MapData DefaultMapPictures::Shown(DefaultMapType type) {
    MapData map = DrawnMap(type);
    // Every picture has the corner walls, the generated sample too: the generator adds its own.
    MapLoader::AddDefaults(map, DefaultMapType::Arena, AnyMatch);
    return map;
}

std::string DefaultMapPictures::SpriteName(DefaultMapType type) {
    return "MapPreview/BuiltIn/" + std::to_string(static_cast<int>(type));
}

void DefaultMapPictures::Give(DefaultMapImages& images, bool drawn) {
    images.Images.clear();
    for (int index = 0; index < Count; ++index) {
        const auto type = static_cast<DefaultMapType>(index);
        images.Images.push_back(SpriteName(type));
        if (drawn && !engine::Pictures::Find(images.Images.back()))
            engine::Pictures::Put(images.Images.back(), MapPicture::Draw(Shown(type)));
    }
}
