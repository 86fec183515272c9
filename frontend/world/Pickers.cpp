/*
 * Turns a step on a tile into a change of the player's looks. Each picker binds its own method to
 * the StepOnDo on its object, the colour one in Init and the others in Awake. A chosen colour goes
 * into the player's Pinfo, from which SaveCustomizations copies player 1's looks when it is
 * disabled.
 */
#include "frontend/world/Pickers.h"

#include "core/References.h"
#include "core/services/OnlineServices.h"
#include "match/Player.h"
#include "match/StepOnDo.h"

namespace {

// Binds the tile on the component's object to the component's method.
template <class T>
void BindTile(T& picker, void (T::*method)(int)) {
    // The callback holds a handle, not a pointer, so a step after the picker is gone does nothing.
    if (auto* tile = picker.template GetComponent<StepOnDo>())
        tile->DoThis = [handle = engine::Handle<T>(&picker), method](int playernum) {
            if (T* alive = handle.get()) (alive->*method)(playernum);
        };
}

}  // namespace

void ColorPicker::Init(const ColourPalette& col, int index) {
    ColourNum = index;
    if (engine::SpriteRenderer* body = BodySpren.get()) body->color = col.BaseColour;
    if (engine::SpriteRenderer* highlight = HighlightSpren.get()) highlight->color = col.HighLightColour;
    BindTile(*this, &ColorPicker::SetColour);
}

void ColorPicker::SetColour(int playernum) {
    Player* player = Refs::Ref ? Refs::Ref->GetPlayer<Player>(playernum) : nullptr;
    if (!player || !player->Pinfo) return;
    // Stored first, because the player's SetColour is given no colour number.
    player->Pinfo->Appearance.Colour = ColourNum;
    player->SetColour();
}

void BodyPicker::Awake() {
    BindTile(*this, &BodyPicker::SetBody);
}

void VisorPicker::Awake() {
    BindTile(*this, &VisorPicker::SetVisor);
    const auto& visors = Refs::Ref ? Refs::Ref->VisorSprites : std::vector<std::string>{};
    // With 3 sprites, a VisorNum of 3 or -1 leaves the sprite as it was.
    if (engine::SpriteRenderer* sprite = Spren.get(); sprite && VisorNum >= 0 && VisorNum < static_cast<int>(visors.size()))
        sprite->sprite = visors[VisorNum];
}

void SaveCustomizations::OnDisable() {
    Player* first = Refs::Ref ? Refs::Ref->GetPlayer<Player>(1) : nullptr;
    if (!first || !first->Pinfo) return;
    // What player 1 chose in the room becomes the menus' looks.
    Refs::Ref->LocalAppearance = first->Pinfo->Appearance;
    Online().SaveAppearancetoServer(Refs::Ref->LocalAppearance);
}
