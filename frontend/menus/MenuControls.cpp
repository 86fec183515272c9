/*
 * Passes menu directions and the action on to the builder held in Spawner. Awake publishes a
 * control scheme whose callbacks lead back here, and one frame later the event system gets an
 * input source without moves or buttons, so a key press is not acted on a second time by the
 * interface's own navigation.
 */
#include "frontend/menus/MenuControls.h"

#include <memory>

#include "core/services/InputServices.h"
#include "engine/Routine.h"
#include "frontend/menus/MenuSpawner.h"
#include "input/ScreenSchemes.h"

void MenuControls::DirectionalInputRecieved(Direction dir) {
    MenuSpawner* spawner = Spawner.get();
    if (!spawner) return;
    // The flag means downward for Select but leftward for LeftRight.
    switch (dir) {
        case Direction::Up: return spawner->Select(false);
        case Direction::Down: return spawner->Select(true);
        case Direction::Left: return spawner->LeftRight(true);
        case Direction::Right: return spawner->LeftRight(false);
    }
}

void MenuControls::Activate() {
    if (MenuSpawner* spawner = Spawner.get()) spawner->Activate();
}

void MenuControls::Awake() {
    Instance = this;
    // The scheme may outlive these controls in its slot: it reaches them through a handle.
    const engine::Handle<MenuControls> self(this);
    // Replaces whatever scheme was in the slot, so the controls that woke last receive the input.
    InputServices::MenuControlScheme = std::make_shared<MenuControlScheme>(
        [self](Direction dir) {
            if (MenuControls* controls = self.get()) controls->DirectionalInputRecieved(dir);
        },
        [self] {
            if (MenuControls* controls = self.get()) controls->Activate();
        });
    StartRoutine(OverrideNavigationNextFrame());
}

engine::Routine MenuControls::OverrideNavigationNextFrame() {
    co_await engine::NextFrame();
    // If there is no event system by this frame, the source is not replaced, and no later attempt
    // is made.
    if (engine::EventSystem* events = engine::EventSystem::current())
        events->SetInputSource(std::make_unique<BigMenuNavigator>());
}
