#pragma once
// The menu scene's music: an intro that runs straight into a long loop (11.875 s to 74.375 s of
// the loop clip, forever), or a calm loop instead. The two never play together.

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class MenuLoop : public engine::Component {
public:
    engine::Handle<engine::AudioSource> MenuIntro, MatchAll;
    // Active means the calm loop plays.
    engine::Handle<engine::GameObject> Chill;

    static constexpr float leadinLength = 2.4995f;
    static constexpr float endintrotime = 10.001f;
    static constexpr float startlooptime = 11.875f;
    static constexpr float endlooptime = 74.375f;

    // Hides the calm loop; starts the intro after its lead-in unless the intro already plays.
    void StartMusic();
    void StartChillMusic();
    // The intro from where it stands (for scene buttons).
    void Startintro();
    // The start sequence: the intro from its very start.
    void PlayIntroFromStart();

protected:
    void Update() override;
};
