#pragma once
// A character shown outside the arena (the win/lose screen, menus): the figure of a body in a
// palette's colours, idle and facing the viewer. One figure shows whichever body is asked for.

#include "core/PlayerAppearance.h"
#include "core/services/ColourPalette.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
class SkeletonFigure;
}  // namespace engine

class AllCharactersForMenu : public engine::Component {
public:
    engine::Handle<engine::SkeletonFigure> Figure;
    Characters Shown = Characters::ZaptorVexa;

    void ShowCharacter(Characters whichone, const ColourPalette& pal);

    // A child of parent carrying the figure, at a height of size world units.
    static AllCharactersForMenu* AddTo(engine::GameObject& parent, float size);
};
