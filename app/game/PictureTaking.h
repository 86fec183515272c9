#pragma once
// Headless runs that end in a picture (--screenshot). Drawing needs the drawing libraries, which
// only beamfield-window links (app/game/GameMain.h), so the runs get the drawing step passed in:
// RunForScreenshot (app/game/Screenshot.h) there, nothing in beamfield.

#include <functional>
#include <string>

namespace engine {
class World;
}

// RunForScreenshot's shape: runs frames frames, the last one drawn and saved at path.
using PictureTaker = bool (*)(engine::World& world, int frames, const std::string& path,
                              const std::function<void(int)>& beforeFrame);

// Why a run without a picture taker takes no picture.
inline constexpr const char* kNoPictureTaker = "pictures are drawn by beamfield-window";

// Runs the frames with the last one saved at path through takePicture; false, with the reason in
// error, when there is no taker or the picture cannot be drawn or written.
bool TakePicture(PictureTaker takePicture, engine::World& world, int frames, const std::string& path,
                 const std::function<void(int)>& beforeFrame, std::string& error);
