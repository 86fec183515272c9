#pragma once
// The front end the game runs with until the menus exist: the arena's win/lose menus as plain
// rows ("Again" asks for another round, "Back" leaves the match); every other menu, the music and
// the message screen show and play nothing.

#include "core/services/FrontEndServices.h"
#include "engine/Handle.h"

class RowMenu;

class StandInFrontEnd : public FrontEndServices {
public:
    void SpawnMenu(Menus whichMenu, bool dontspawn) override;

    // The menu open now; null when none is.
    RowMenu* OpenMenu() const;

    // What the rows do.
    static void Again();
    static void Back();

private:
    engine::Handle<RowMenu> open_;
};
