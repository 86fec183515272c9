/*
 * Gives a menu row its text, action and look, and passes pointer events on. Init must run before
 * the row is used: it binds the callback, sizes the band to the label and stores the index that
 * MouseOver later reports to the owning builder. Pointer handling stops at inert titles, while
 * Highlight and Activate do not check for them and leave that to the caller. Label, frame and band
 * are reached through handles and tested first, so a row lacking one of them still works.
 */
#include "frontend/menus/MyMenuItem.h"

#include "core/References.h"
#include "frontend/menus/MenuSpawner.h"

namespace {

// The menu colours of the palette object, or its defaults outside a registry.
struct RowAlphas {
    float highlighted = 1;
    float resting = 0.25f;
};

// Read afresh on each Highlight, so a changed palette shows the next time a row is highlighted or
// released. Without a registry or palette the values are 1 and 0.25.
RowAlphas Alphas() {
    RowAlphas alphas;
    if (Refs::Ref) {
        if (const playerColours* colours = Refs::Ref->_playerColours.get()) {
            alphas.highlighted = colours->MenuHighlighted.a;
            alphas.resting = colours->MenuBoxUnhighlighted.a;
        }
    }
    return alphas;
}

}  // namespace

// The order counts: the old box width is measured before the new text resizes the box, and the
// band is sized after the text is set. A box 0 wide, a preferred width of 200 and a scale of 1
// give a band of 200 - 0 + 20 = 220.
void MyMenuItem::Init(const std::string& title, EmptyCallback callback, bool inert, int at) {
    engine::Text* label = Text.get();
    if (label) {
        const auto* rect = label->gameObject()->GetComponent<engine::UIRect>();
        origtextwidth = rect ? rect->size.x * label->transform().lossyScale().x : 0;
    }
    Del = std::move(callback);
    if (label) {
        label->text = title;
        if (auto* rect = label->gameObject()->GetComponent<engine::UIRect>()) rect->size.x = label->preferredWidth();
    }
    SetBlackBoxWidth();
    // A title is never selected, so it always shows at full strength, without a frame.
    Highlight(inert, inert);
    index = at;
    inertTitle = inert;
}

void MyMenuItem::SetBlackBoxWidth() {
    engine::Text* label = Text.get();
    engine::Image* band = BlackBox.get();
    if (!DoSetBlackBoxWidth || !label || !band) return;
    auto* rect = band->gameObject()->GetComponent<engine::UIRect>();
    if (!rect) return;
    rect->size.x = label->preferredWidth() * label->transform().lossyScale().x - origtextwidth + BandPadding;
}

// Changes only how the pointer is answered; the row's alpha and frame stay as the last Highlight
// left them.
void MyMenuItem::SetInertTitle(bool inert) {
    inertTitle = inert;
}

// The row does not highlight itself. It asks the builder to select its index, which keeps the
// selection in one place; a row without an owner ignores the pointer.
void MyMenuItem::MouseOver() {
    if (inertTitle) return;
    if (MenuSpawner* owner = Owner.get()) owner->MouseSelect(index);
}

// Goes through the virtual Activate, so a derived row's own action also answers a click.
void MyMenuItem::MouseClick() {
    if (inertTitle) return;
    Activate();
}

void MyMenuItem::Highlight(bool dohighlight, bool disablebox) {
    engine::Image* box = Box.get();
    // Nothing in this class enables the frame again, so a later call with disablebox false leaves
    // it hidden.
    if (disablebox && box) box->SetEnabled(false);
    const RowAlphas alphas = Alphas();
    const float alpha = dohighlight ? alphas.highlighted : alphas.resting;
    if (engine::Text* label = Text.get()) label->color.a = alpha;
    if (box) box->color.a = alpha;
}

// An empty callback is allowed and does nothing; the result is true even then.
bool MyMenuItem::Activate() {
    if (Del) Del();
    return true;
}
