#pragma once
// The menu a player opens during a match. Its rows come with the in-match display task; the round
// end already closes it.

#include "engine/Component.h"
#include "engine/Handle.h"

class InMatchMenu : public engine::Component {
public:
    inline static engine::Handle<InMatchMenu> Instance;

    // Gives input back to the characters and destroys the open menu; nothing when none is open.
    static void ExitMenu();

protected:
    void Awake() override { Instance = this; }
};
