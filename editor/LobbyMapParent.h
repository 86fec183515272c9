#pragma once
// The root the builder puts a map's elements under; it carries the pipe grid they link through.
// Only one is current: a new one replaces the old, with its elements. The lobby's preview stands
// at LobbyOrigin, out of the menu camera's sight; its elements, seats and avatars keep map units
// relative to the root.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"

class LobbyMapParent : public engine::Component {
public:
    inline static engine::Handle<LobbyMapParent> Instance;
    static constexpr engine::Vector3 LobbyOrigin{5000, 5000, 0};

    static LobbyMapParent* SpawnMe();
    static void DestroyMe();

protected:
    void Awake() override { Instance = this; }
};
