#pragma once
// The key binds of the keyboard inputs 1 and 2: the factory binds and the working copy that
// rebinding and stored preferences change. Key codes are the engine's numbering, which the saved
// preferences store.

#include <initializer_list>

#include "engine/KeyCodes.h"
#include "engine/OrderedMap.h"
#include "input/BoundControls.h"

// The binds of one input, iterated Up, Down, Right, Left, Action, Hold, Up2, Down2, Right2, Left2.
class PlayerControlMapping {
public:
    PlayerControlMapping() = default;
    // Ten keys in the order above.
    PlayerControlMapping(engine::KeyCode up, engine::KeyCode down, engine::KeyCode right,
                         engine::KeyCode left, engine::KeyCode action, engine::KeyCode hold,
                         engine::KeyCode up2, engine::KeyCode down2, engine::KeyCode right2,
                         engine::KeyCode left2);

    // KeyCode::None for a control without a bind.
    engine::KeyCode Key(BoundControls control) const;

    engine::OrderedMap<BoundControls, engine::KeyCode> MyMapping;
};

// By input number (1, 2), in that order.
using KeyBindTable = engine::OrderedMap<int, PlayerControlMapping>;

struct KeyBindTables {
    static const KeyBindTable& DefaultKeyBinds();
    // A copy of the defaults made on first use; main thread only.
    static KeyBindTable& KeyBinds();
    // The working binds become a fresh copy of the defaults.
    static void ResetKeyBinds();
    // The working bind of an input's control; KeyCode::None for an input without binds.
    static engine::KeyCode BoundKey(int inputnum, BoundControls control);
    // The working binds of an input; null for an input without binds.
    static const PlayerControlMapping* BindsOf(int inputnum);
};
