#pragma once
// Small components scenes carry to set something up once: a draw order, the floor grid's colour,
// the time scale after a match, a button's picture under the pointer.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"
#include "engine/UIElements.h"
#include "engine/UISelectables.h"

// Draws its renderer just behind the things of its layer's neighbours ("JustBehind").
class SetDrawOrder : public engine::Component {
public:
    engine::Handle<engine::MeshRenderer> Ren;

protected:
    void Start() override;
};

// Gives the floor grid the palette set's grid colour.
class SetFloorGridColor : public engine::Component {
public:
    engine::Handle<engine::MeshRenderer> Ren;

protected:
    void Start() override;
};

// A scrolling texture whose scrolling the scene sets up itself; it does nothing when it starts.
class ScalingTexture : public engine::Component {
public:
    engine::Handle<engine::MeshRenderer> MeshRen;
};

// A scene reached from a match: the match launcher's routines (a slow-motion ending among them)
// stop and the time scale is 1 again.
class SetTimeScaleToOne : public engine::Component {
protected:
    void Awake() override;
};

// A check that routines and delayed calls run in a scene: a line every half second for two seconds.
class CoTest : public engine::Component {
public:
    void Stop();

protected:
    void Start() override;

private:
    engine::Routine Blorp();
    engine::RoutineRef blorp_;
};

// A button whose picture changes while the pointer is over it or it is selected.
class ChangeImageOnMouseOver : public engine::Button {
public:
    engine::Handle<engine::Image> Display;
    std::string MouseOverSprite;
    std::string MouseNotOverSprite;

    void OnPointerEnter() override { Show(MouseOverSprite); }
    void OnPointerExit() override { Show(MouseNotOverSprite); }
    void OnSelect() override { Show(MouseOverSprite); }
    void OnDeselect() override { Show(MouseNotOverSprite); }

private:
    void Show(const std::string& sprite);
};
