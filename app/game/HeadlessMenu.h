#pragma once
// --headless --menu NAME: the menu scene opened on one menu of the tree, run on the fixed clock
// with the --script's input and, with --screenshot, drawn.

#include <cstdint>
#include <string>

#include "app/game/PictureTaking.h"

struct MenuRun {
    std::string menu;
    int frames = 120;
    std::string script;
    std::string screenshot;
    std::uint64_t seed = 1;
};

// Prints the scene, the frames and the open menu with its rows (and the entries of its map lists, and the
// players of a local match the menus started). False with the reason in error
// for an unknown menu, a script that cannot be read or a picture that cannot be written; the picture is taken by takePicture
// (app/game/PictureTaking.h).
bool RunHeadlessMenu(const MenuRun& run, std::string& error, PictureTaker takePicture = nullptr);
