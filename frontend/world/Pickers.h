#pragma once
// The menu world's customisation tiles: stepping on a colour tile gives the player that colour;
// body and visor tiles are laid out but choose nothing yet. SaveCustomizations makes player 1's
// looks the local appearance when its room closes, and tells the backend.

#include "core/services/ColourPalette.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"

class ColorPicker : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> BodySpren, HighlightSpren;
    int ColourNum = 0;

    // Until this is called stepping on the tile does nothing.
    void Init(const ColourPalette& col, int index);
    void SetColour(int playernum);
};

class BodyPicker : public engine::Component {
public:
    int BodNum = 0;

    void SetBody(int playernum) { (void)playernum; }

protected:
    void Awake() override;
};

class VisorPicker : public engine::Component {
public:
    int VisorNum = 0;
    engine::Handle<engine::SpriteRenderer> Spren;

    void SetVisor(int playernum) { (void)playernum; }

protected:
    void Awake() override;
};

class SaveCustomizations : public engine::Component {
protected:
    void OnDisable() override;
};
