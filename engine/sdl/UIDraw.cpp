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

// A text drawn smaller than this is too small to read (and would be drawn at the font's least size).
constexpr float kSmallestTextPixels = 3;

Rect Intersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(0.0f, std::min(a.xMax(), b.xMax()) - x), std::max(0.0f, std::min(a.yMax(), b.yMax()) - y)};
}

// The part of the window an object's children may draw in: a scroll view's or mask's box cuts it down.
Rect ClipForChildren(const GameObject& object, const Rect& clip, const Letterbox& box) {
    const UIRect* rect = ClippingBox(object);
    return rect ? Intersection(clip, box.CanvasRectToWindow(rect->screenRect())) : clip;
}

// How a UI text's object sizes and turns it on the window: by its world scale, with a turn about
// the screen's axis as a turn and turns about the other two as the squash they show face on (past
// a quarter turn it reads mirrored).
struct TextPose {
    Vector2 scale{1, 1};
    float angle = 0;  // degrees clockwise on the window

    explicit TextPose(const Transform& transform) {
        const Vector3 size = transform.lossyScale();
        const Vector3 turn = transform.eulerAngles();
        scale = {size.x * std::cos(turn.y * Mathf::Deg2Rad), size.y * std::cos(turn.x * Mathf::Deg2Rad)};
        angle = -turn.z;  // counter-clockwise in the canvas, whose y runs up
    }
    bool Plain() const { return scale.x == 1 && scale.y == 1 && angle == 0; }
    // Where a point of the text's box lands once the box is sized and turned about its pivot.
    Vector2 Place(Vector2 point, Vector2 pivot) const {
        const Vector2 v = Vector2::Scale(point - pivot, scale);
        const float radians = angle * Mathf::Deg2Rad, c = std::cos(radians), s = std::sin(radians);
        return pivot + Vector2(c * v.x - s * v.y, s * v.x + c * v.y);
    }
};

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
            const Vector3 position = object.transform().position();
            const Vector2 pivot = box.CanvasToWindow({position.x, position.y});
            const Rect area = rect ? box.CanvasRectToWindow(rect->screenRect()) : Rect{pivot.x, pivot.y, 0, 0};
            const TextPose pose(object.transform());
            // The font is made at the drawn height, so that a grown text stays sharp; the width
            // follows by stretching.
            const float height = std::fabs(pose.scale.y);
            const float pixelSize = static_cast<float>(text->fontSize) * box.scale * height;
            if (pixelSize < kSmallestTextPixels) continue;
            TextStyle style;
            style.pixelSize = static_cast<int>(std::lround(pixelSize));
            style.rich = text->richText;
            style.anchor = text->alignment;
            style.colour = colour;
            style.angle = pose.angle;
            style.stretch = {pose.scale.x / height, pose.scale.y < 0 ? -1.0f : 1.0f};
            const Vector2 at = AnchorPoint(text->alignment, area);
            text_.Draw(text->text, style, pose.Plain() ? at : pose.Place(at, pivot));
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
