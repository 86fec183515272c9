// beamfield: the game without the drawing libraries; runs that draw go to beamfield-window
// (app/game/GameMain.h).

#include "app/game/GameMain.h"

int main(int argc, char** argv) {
    return GameMain(argc, argv, nullptr);
}
