#pragma once
// A participant's rematch tick on the win/lose screen: it pops up with a sound each time that
// player asks for another round, or turns into a notice that the player has gone.

#include "arena/art/Scaler.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

enum class RematchReadyState : int { Ready = 0, Gone = 1 };

class Rematch : public engine::Component {
public:
    engine::Handle<engine::AudioSource> Hey;             // the sound of a rematch request
    engine::Handle<engine::GameObject> RematchReadyTxt;  // the tick's ready content
    engine::Handle<engine::GameObject> IveGoneTxt;       // hidden until the player leaves
    engine::Handle<Scaler> _Scaler;                      // the tick's pop
    int Pops = 0;                                        // scale pops started so far

    // Shows the tick, then marks the player ready or gone.
    void RematchChanged(RematchReadyState state);
    // Pops and sounds again on every request.
    void RematchReady();
    // The ready content goes and the gone notice stays.
    void IveGone();
};
