#pragma once
// The music objects of the scenes, with their clips: the menu scene's intro, loop and calm loop,
// and the arena's three music objects (the match music loops and waits for the count-in) and its
// stings.

class MenuLoop;
class MusicPicker;
namespace engine {
class GameObject;
}

struct SceneMusic {
    SceneMusic() = delete;

    static MenuLoop* AddMenuMusic(engine::GameObject& parent);
    static MusicPicker* AddArenaMusic();
};
