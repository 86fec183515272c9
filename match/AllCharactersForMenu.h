#pragma once
// A character shown outside the arena (the win/lose screen, menus): the figure of a body in a
// palette's colours, standing still and facing the viewer. Every body is drawn with the one
// character art for now, so one figure serves them all.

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
