#pragma once
// Keeping the selected entry of a long list in view: snapping a scroll view so that an element of
// its content shows, and an element that asks for that whenever it becomes selected.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"
#include "engine/UISelectables.h"

class GotoScrollViewElement : public engine::Component {
public:
    engine::Handle<engine::ScrollView> scrollRect;
    engine::Handle<engine::UIRect> Content;

    // At the end of the frame (once the list has its layout), scrolls so that element shows.
    void SnapTo(engine::UIRect& element);
    // The scroll position that shows an element whose centre is depth pixels below the top of the
    // content: 1 shows the top of the content, 0 its bottom.
    static float PositionFor(float depth, float elementHeight, float viewHeight, float contentHeight);

private:
    engine::Routine SnapAtEndOfFrame(engine::Handle<engine::UIRect> element);
};

// On a selectable of the list: brings Parent into view whenever the selectable is selected. Left
// unset, ScrollViewGoto is the nearest one above the object and Parent the object's own box, so
// that copies of a list entry need no wiring.
class ScrollToMeWhenSelected : public engine::Component {
public:
    engine::Handle<GotoScrollViewElement> ScrollViewGoto;
    engine::Handle<engine::UIRect> Parent;

protected:
    void Update() override;

private:
    bool wasSelected_ = false;
};
