/*
 * Answers input requests by forwarding them to the scheme factory, the scene's InputManager and
 * the gamepad checks. Whatever switches or registers input goes through SceneInputManager, which
 * finds or makes the manager, so callers need no set-up call first. The tuning overlay is
 * different: it is toggled only if one exists.
 */
#include "input/InputManagerService.h"

#include "engine/World.h"
#include "input/AnyGamepad.h"
#include "input/ControlSchemeFactory.h"
#include "input/InputManager.h"
#include "input/ScreenSchemes.h"
#include "input/dev/PadTestScene.h"
#include "input/touch/TouchRig.h"
#include "input/tweak/EnterTweak.h"

namespace {

// The scene's manager, made on first need together with the scene's touch controls, so every
// scene that switches or registers input has fresh ones; none outside a world.
InputManager* SceneInputManager() {
    if (InputManager* manager = InputManager::Instance.get()) return manager;
    if (!engine::World::Current()) return nullptr;
    InputManager* manager = engine::CreateGameObject("InputManager")->AddComponent<InputManager>();
    // Without this, a second request before OnEnable would find no manager and make another,
    // splitting the registrations between the two.
    InputManager::Instance = manager;  // at once, even while a scene build defers OnEnable
    TouchRig::Build();
    return manager;
}

}  // namespace

std::unique_ptr<ControlScheme> InputManagerService::GetScheme(PlayerBase& playa) {
    return ControlSchemeFactory::GetScheme(playa);
}

std::shared_ptr<ControlScheme> InputManagerService::GetMapEditorScheme(DirectionDel inputRecieved) {
    return std::make_shared<MapEditorControlScheme>(std::move(inputRecieved));
}

void InputManagerService::SetControllingWhat(ControllingWhat what) {
    if (InputManager* manager = SceneInputManager()) manager->WhatAmIControlling = what;
}

// Called for its side effect alone: the manager and the touch controls then exist before any
// player is registered.
void InputManagerService::PrepareForPlayers() { SceneInputManager(); }

void InputManagerService::AddLocalPlayer(int playernum) {
    if (InputManager* manager = SceneInputManager()) manager->AddLocalPlayer(playernum);
}

void InputManagerService::ToggleTweak() {
    if (EnterTweak* overlay = EnterTweak::Instance.get()) overlay->ToggleTweak();
}

bool InputManagerService::AnyGamepadIsThere() const {
    return AnyGamepad::IsThere();
}
bool InputManagerService::AnyGamepadHoldBack() const {
    return AnyGamepad::HoldBack();
}
bool InputManagerService::AnyGamepadPressStart() const {
    return AnyGamepad::PressStart();
}

void InputManagerService::Install() {
    // Registration belongs to the install, whereas TouchRig::Build runs again with each manager
    // made.
    TouchRig::Register();
    PadTestScene::Register();
    Service<InputServices>::Install(std::make_unique<InputManagerService>());
}
