/*
 * Puts a check and an error text around the drawing step passed in, so that a missing taker and a
 * failed picture are told apart.
 */
#include "app/game/PictureTaking.h"

bool TakePicture(PictureTaker takePicture, engine::World& world, int frames, const std::string& path,
                 const std::function<void(int)>& beforeFrame, std::string& error) {
    if (!takePicture) {
        error = kNoPictureTaker;
        return false;
    }
    if (takePicture(world, frames, path, beforeFrame)) return true;
    error = "the picture " + path + " could not be drawn or written";
    return false;
}
