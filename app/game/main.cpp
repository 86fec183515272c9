// beamfield-window: the game with its window and pictures (app/game/GameMain.h).

#include "app/game/GameMain.h"
#include "app/game/Screenshot.h"
#include "app/game/WindowMode.h"

int main(int argc, char** argv) {
    const Drawing drawing{RunWindow, RunForScreenshot};
    return GameMain(argc, argv, &drawing);
}
