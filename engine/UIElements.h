#pragma once
// User-interface pieces in screen space: an object's world x and y are screen pixels (origin
// bottom left) and its UIRect gives the box around that point. Graphics (text, images) are plain
// data; canvas groups fade and lock whole subtrees; a scroll view keeps its scroll position.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/Rect.h"
#include "engine/RendererFigures.h"
#include "engine/UIRichText.h"

namespace engine {

class GameObject;

class UIRect : public Component {
public:
    Vector2 size{100, 30};
    // Where the object's position lies within the box: (0.5, 0.5) the centre, (0, 0) bottom left.
    Vector2 pivot{0.5f, 0.5f};

    Rect screenRect() const;

    // Every enabled one, for pointer hit tests.
    static const std::vector<UIRect*>& Live() { return live_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t liveIndex_ = 0;
    inline static std::vector<UIRect*> live_;
};

// Something drawn in the UI; with raycastTarget it catches the pointer.
class UIGraphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
};

class Text : public UIGraphic {
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;

    // The text split into colour runs (one run of `color` when rich text is off).
    std::vector<TextRun> Runs() const;
    // The text as shown, tags removed.
    std::string shownText() const;
    // Width of the widest shown line, in pixels.
    float preferredWidth() const;
};

class Image : public UIGraphic {
public:
    std::string sprite;
    // The part drawn, for bars and radial fills: 0..1.
    float fillAmount = 1;
};

// Fades and locks its subtree: alphas multiply down the hierarchy, and any group with
// interactable or blocksRaycasts off turns that off below it, up to a group that ignores its parents.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
};

// Clips the drawing and pointer hits of its children (not its own graphics) to its box.
class RectMask : public Component {};

// The box an object clips its children to (it has an enabled scroll view or mask), or null.
const UIRect* ClippingBox(const GameObject& object);
// Whether a screen point lies inside every clipping box above the object.
bool ShowsPoint(const GameObject& object, Vector2 screen);

// A scrolling window over a content object (a child of the view, with a UIRect as tall as the
// content). Each frame the content is placed so that the part the position asks for lies inside
// the view's box; it clips as a RectMask does, and the mouse
// wheel over the view scrolls it. Positions are 0..1: vertical 1 shows the top, 0 the bottom;
// horizontal 0 shows the left edge, 1 the right. A content no larger than the view sits at its
// top (left) edge.
class ScrollView : public Component {
public:
    Handle<GameObject> content;
    bool horizontal = false;
    bool vertical = true;
    // Pixels moved per notch of the mouse wheel.
    float scrollSensitivity = 40;

    float verticalNormalizedPosition() const { return position_.y; }
    float horizontalNormalizedPosition() const { return position_.x; }
    void SetVerticalNormalizedPosition(float value);
    void SetHorizontalNormalizedPosition(float value);

    // Places the content for the current position at once (it is also done every frame).
    void UpdateContentPosition();

protected:
    void Update() override;
    void LateUpdate() override { UpdateContentPosition(); }

private:
    Vector2 position_{0, 1};
};

}  // namespace engine
