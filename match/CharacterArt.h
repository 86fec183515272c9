#pragma once
// The character art of the six bodies: one template per body (named as Prefabs::GetCharacterArt
// names them), each a skeletal figure of that body's art with its colourer, drawn over the
// blocks, starting idle and facing right.

#include <string>
#include <string_view>

#include "core/PlayerAppearance.h"

class CharacterArt {
public:
    static constexpr int SortingOrder = 5;  // over the blocks' bodies and wear on "Default"

    // The drawing of a body; ZaptorVexa's for a value outside the enumeration.
    static std::string_view ArtName(Characters body);
    // The name a body number shows as: the body's name, or the number itself for no body.
    static std::string DisplayName(int bodyNum);

    static void Register();
};
