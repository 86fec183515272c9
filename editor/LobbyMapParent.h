#pragma once
// The root the builder puts a map's elements under; it carries the pipe grid they link through.
// Only one is current: a new one replaces the old, with its elements.

#include "engine/Component.h"
#include "engine/Handle.h"

class LobbyMapParent : public engine::Component {
public:
    inline static engine::Handle<LobbyMapParent> Instance;

    static LobbyMapParent* SpawnMe();
    static void DestroyMe();

protected:
    void Awake() override { Instance = this; }
};
