/*
 * Keeps one map root current: the old one is destroyed before the template is instantiated, and
 * the new component sets Instance as it awakes.
 */
#include "editor/LobbyMapParent.h"

#include "core/Prefabs.h"
#include "editor/EditorLook.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/World.h"

LobbyMapParent* LobbyMapParent::SpawnMe() {
    DestroyMe();
    engine::GameObject* root = engine::Instantiate(EditorLook::Names().LobbyMapParent);
    return root ? root->GetComponent<LobbyMapParent>() : nullptr;
}

void LobbyMapParent::DestroyMe() {
    if (LobbyMapParent* current = Instance.get()) engine::Destroy(current->gameObject());
    // Cleared here so that Instance is null if the instantiation that follows fails.
    Instance = nullptr;
}
