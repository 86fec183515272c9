#include "input/InputManagerService.h"

#include "input/AnyGamepad.h"
#include "input/ControlSchemeFactory.h"
#include "input/InputManager.h"

std::unique_ptr<ControlScheme> InputManagerService::GetScheme(PlayerBase& playa) {
    return ControlSchemeFactory::GetScheme(playa);
}

void InputManagerService::SetControllingWhat(ControllingWhat what) {
    InputManager::SetControllingWhat(what);
}

void InputManagerService::AddLocalPlayer(int playernum) {
    if (InputManager* manager = InputManager::Instance.get()) manager->AddLocalPlayer(playernum);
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
    Service<InputServices>::Install(std::make_unique<InputManagerService>());
}
