// The UI pass of the scene drawer: images and texts in canvas pixels, in hierarchy order (roots
// in creation order, each parent before its children), faded by their canvas groups. An image
// shows the run-time picture of its sprite's name when there is one, else that procedural art.

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Pictures.h"
#include "engine/Time.h"
#include "engine/UIElements.h"
#include "engine/sdl/ArtRegistry.h"
#include "engine/sdl/DrawRoles.h"
#include "engine/sdl/RenderList.h"
#include "engine/sdl/SceneDrawer.h"

namespace engine::sdl {

namespace {

Rect Intersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(0.0f, std::min(a.xMax(), b.xMax()) - x), std::max(0.0f, std::min(a.yMax(), b.yMax()) - y)};
}

// The part of the window an object's children may draw in: a scroll view's or mask's box cuts it down.
Rect ClipForChildren(const GameObject& object, const Rect& clip, const Letterbox& box) {
    const UIRect* rect = ClippingBox(object);
    return rect ? Intersection(clip, box.CanvasRectToWindow(rect->screenRect())) : clip;
}

}  // namespace

void SceneDrawer::DrawUI(const RenderList& list, const Letterbox& box) {
    const Rect canvasRect = box.CanvasRectToWindow(
        {0, 0, static_cast<float>(box.canvasWidth), static_cast<float>(box.canvasHeight)});
    DrawContext context{canvas_, baker_, text_, Time::time()};
    walk_.clear();
    const auto& roots = list.uiRoots();
    // Pushed in reverse so that the stack hands them out in order.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) walk_.push_back({*it, canvasRect});
    while (!walk_.empty()) {
        const UIWalkStep step = walk_.back();
        walk_.pop_back();
        if (step.clip.width <= 0 || step.clip.height <= 0) continue;
        DrawUIObject(context, *step.object, box, step.clip);
        const Rect inner = ClipForChildren(*step.object, step.clip, box);
        const auto& children = step.object->transform().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->gameObject()->activeInHierarchy()) walk_.push_back({(*it)->gameObject(), inner});
    }
    painter_.SetClip(nullptr);
}

void SceneDrawer::DrawUIObject(DrawContext& context, const GameObject& object, const Letterbox& box,
                               const Rect& clip) {
    const UIRect* rect = nullptr;
    bool looked = false;
    float alpha = -1;
    for (const auto& component : object.components()) {
        const DrawRole::What what = DrawRoleOf(*component).what;
        if (what != DrawRole::What::UIText && what != DrawRole::What::UIImage && what != DrawRole::What::UIGraphic)
            continue;
        const auto* graphic = static_cast<const UIGraphic*>(component.get());
        if (!graphic->isActiveAndEnabled()) continue;
        if (!looked) {
            rect = object.GetComponent<UIRect>();
            alpha = CanvasGroup::EffectiveAlpha(object);
            looked = true;
        }
        Color colour = graphic->color;
        colour.a *= alpha;
        if (colour.a <= 0) continue;
        painter_.SetClip(&clip);
        if (what == DrawRole::What::UIText) {
            const auto* text = static_cast<const Text*>(graphic);
            if (text->text.empty()) continue;
            const Rect area = rect ? box.CanvasRectToWindow(rect->screenRect()) : [&] {
                const Vector3 at = object.transform().position();
                const Vector2 p = box.CanvasToWindow({at.x, at.y});
                return Rect{p.x, p.y, 0, 0};
            }();
            TextStyle style;
            style.pixelSize = static_cast<int>(std::lround(static_cast<float>(text->fontSize) * box.scale));
            style.rich = text->richText;
            style.anchor = text->alignment;
            style.colour = colour;
            text_.DrawInBox(text->text, style, area);
        } else if (what == DrawRole::What::UIImage && rect) {
            const auto* image = static_cast<const Image*>(graphic);
            const Rect area = box.CanvasRectToWindow(rect->screenRect());
            if (const StoredPicture* picture = Pictures::Find(image->sprite)) {
                if (SDL_Texture* texture = pictures_.Get(image->sprite, *picture))
                    painter_.DrawTexture(texture, {area.x, area.y, area.width, area.height}, 0, SDL_FLIP_NONE, colour);
                continue;
            }
            const float fill = Mathf::Clamp01(image->fillAmount);
            if (fill <= 0) continue;
            if (fill < 1) {
                const Rect part = Intersection(clip, {area.x, area.y, area.width * fill, area.height});
                if (part.width <= 0 || part.height <= 0) continue;
                painter_.SetClip(&part);
            }
            // An image without a sprite is a plain box.
            const ArtStyle style{image->sprite.empty() ? "Square" : std::string_view(image->sprite), colour,
                                 colour, fill, 0};
            DrawArt(context, style, {area.center(), {area.width, 0}, {0, -area.height}});
        }
    }
}

}  // namespace engine::sdl
