#pragma once
// Renderers of text in the world and of skeletal figures (the characters).

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Renderer.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class TextMesh : public Renderer {
public:
    std::string text;
    Color color = Color::white();
    int fontSize = 0;  // 0: the font's own size
    float characterSize = 1;
    TextAnchor anchor = TextAnchor::UpperLeft;
};

// A skeletal figure: named animations on numbered tracks, bones the game may read or move, a
// flip and a two-colour tint (the light colour and the dark one). The drawing shows the pose of
// track 0's animation, on that track's own clock.
class SkeletonFigure : public Renderer {
public:
    static constexpr bool kVisualOnly = true;  // only drawing reads the tracks' times
    std::string skeleton;
    Color color = Color::white();
    Color darkColor = Color::black();
    bool flipX = false;
    // Speed of every track; 0 freezes the figure.
    float timeScale = 1;

    struct Track {
        std::string animation;
        bool loop = false;
        float time = 0;  // seconds into the animation
    };
    struct Bone {
        std::string name;
        Vector2 position;
        float rotation = 0;
        Vector2 scale = Vector2::one();
    };

    // Starts the animation from its beginning on the track (tracks are numbered from 0).
    void SetAnimation(int track, std::string animation, bool loop);
    void ClearTrack(int track);
    // The track's animation; empty when none plays.
    const std::string& AnimationName(int track) const;
    const Track* GetTrack(int track) const;

    // Adds the bone when the figure has none of that name.
    Bone& AddBone(std::string name);
    Bone* FindBone(std::string_view name);

protected:
    void Update() override;

private:
    std::vector<Track> tracks_;
    std::deque<Bone> bones_;  // references stay valid as bones are added
};

}  // namespace engine
