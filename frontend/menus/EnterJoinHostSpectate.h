#pragma once
// The menus' shortcut to the host/join/spectate menu: M pressed while the left Shift key is held.
// A text field with the focus takes the keys for typing instead (a capital M in a name or a chat
// line opens nothing).

#include "engine/Component.h"

class EnterJoinHostSpectate : public engine::Component {
public:
    static void JoinHostSpectate();

protected:
    void Update() override;
};
