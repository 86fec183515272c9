/*
 * Supplies the names of the bodies and registers a template for each, whose builder sets up the
 * figure and hands it to a colourer.
 */
#include "match/CharacterArt.h"

#include "arena/art/FigureColourers.h"
#include "core/Prefabs.h"
#include "engine/GameObject.h"
#include "engine/RendererFigures.h"
#include "engine/Templates.h"

namespace {

// Only bodies listed here get a template, so a new one must be added both here and to the switch
// in ArtName.
constexpr Characters kBodies[] = {Characters::ZaptorVexa, Characters::RoboTron, Characters::Ninjama,
                                  Characters::KingDog,    Characters::Sally,    Characters::Pig};

void BuildArt(engine::GameObject& root, Characters body) {
    auto* figure = root.AddComponent<engine::SkeletonFigure>();
    figure->skeleton = CharacterArt::ArtName(body);
    figure->sortingOrder = CharacterArt::SortingOrder;
    figure->SetAnimation(0, "side_idle", true);
    auto* colourer = root.AddComponent<SpineColourer>();
    colourer->Mren = figure;
}

}  // namespace

std::string_view CharacterArt::ArtName(Characters body) {
    switch (body) {
        case Characters::RoboTron:
            return "RoboTron";
        case Characters::Ninjama:
            return "Ninjama";
        case Characters::KingDog:
            return "KingDog";
        case Characters::Sally:
            return "Sally";
        case Characters::Pig:
            return "Pig";
        // Leaves the switch for the final return, which also serves values outside the
        // enumeration.
        case Characters::ZaptorVexa:
            break;
    }
    return "ZaptorVexa";
}

std::string CharacterArt::DisplayName(int bodyNum) {
    // The number is checked first because ArtName would name any unknown body ZaptorVexa.
    return IsValidCharacter(bodyNum) ? std::string(ArtName(CharacterOf(bodyNum))) : std::to_string(bodyNum);
}

void CharacterArt::Register() {
    const Prefabs names;
    // The builder captures the body by value, so it doesn't depend on the loop variable, which
    // ends with each pass.
    for (const Characters body : kBodies)
        engine::Templates::Register(names.GetCharacterArt(static_cast<int>(body)),
                                    [body](engine::GameObject& root) { BuildArt(root, body); });
}
