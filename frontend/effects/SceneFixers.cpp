/*
 * Applies small one-off settings to a scene's renderers and clock, and holds a routine test and a
 * picture swap; missing renderers, palettes or images are skipped.
 */
#include "frontend/effects/SceneFixers.h"

#include "core/References.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "match/GameMaster.h"

void SetDrawOrder::Start() {
    if (engine::MeshRenderer* ren = Ren.get()) ren->sortingLayerName = "JustBehind";
}

void SetFloorGridColor::Start() {
    engine::MeshRenderer* ren = Ren.get();
    const playerColours* palettes = Refs::Ref ? Refs::Ref->_playerColours.get() : nullptr;
    if (ren && palettes) ren->material.SetColor("_Color", palettes->Grid);
}

void SetTimeScaleToOne::Awake() {
    // Routines stop first, so none of them can change the time scale after it is reset.
    if (GameMaster* gm = GameMaster::Current()) gm->StopAllRoutines();
    engine::Time::timeScale = 1;
}

void CoTest::Start() {
    RegisterMethod("Stop", &CoTest::Stop);
    blorp_ = StartRoutine(Blorp());
    // Blorp logs at about 0, 0.5, 1 and 1.5 s before this ends its otherwise endless loop.
    Invoke("Stop", 2);
}

void CoTest::Stop() {
    StopRoutine(blorp_);
}

engine::Routine CoTest::Blorp() {
    for (;;) {
        engine::Log::Info("BLOOORP");
        co_await engine::WaitSeconds(0.5f);
    }
}

void ChangeImageOnMouseOver::Show(const std::string& sprite) {
    if (engine::Image* display = Display.get()) display->sprite = sprite;
}
