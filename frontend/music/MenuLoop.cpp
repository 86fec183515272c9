/*
 * Switches the menu scene between a calm object and an intro that leads into a loop. The public
 * methods start or stop sources, while Update watches the playing positions and does the handover
 * and the jump back. A missing source is tolerated, but without both intro and loop Update does
 * nothing.
 */
#include "frontend/music/MenuLoop.h"

#include "engine/GameObject.h"

void MenuLoop::StartMusic() {
    if (engine::GameObject* calm = Chill.get()) calm->SetActive(false);
    engine::AudioSource* intro = MenuIntro.get();
    if (!intro || intro->isPlaying()) return;
    intro->Play();
    intro->SetTime(leadinLength);
}

// With both sources stopped, Update finds nothing playing and cannot start the loop again.
void MenuLoop::StartChillMusic() {
    if (engine::GameObject* calm = Chill.get()) calm->SetActive(true);
    if (engine::AudioSource* intro = MenuIntro.get()) intro->Stop();
    if (engine::AudioSource* loop = MatchAll.get()) loop->Stop();
}

void MenuLoop::Startintro() {
    engine::AudioSource* intro = MenuIntro.get();
    if (!intro || intro->isPlaying()) return;
    // Read before Play and set again after it, so the position holds even if Play rewinds the
    // source.
    const float at = intro->time();
    intro->Play();
    intro->SetTime(at);
}

// Restarts the intro even when it is already playing, unlike the two methods above that start it.
void MenuLoop::PlayIntroFromStart() {
    if (engine::AudioSource* intro = MenuIntro.get()) {
        intro->Play();
        intro->SetTime(0);
    }
}

// The loop clip takes over from the same musical point, carrying any overshoot.
void MenuLoop::Update() {
    engine::AudioSource* intro = MenuIntro.get();
    engine::AudioSource* loop = MatchAll.get();
    if (!intro || !loop) return;
    // 10.001 + 2.4995 = 12.5005 seconds into the intro clip.
    constexpr float handover = endintrotime + leadinLength;
    if (intro->isPlaying() && intro->time() > handover) {
        const float t = intro->time();
        intro->Stop();
        loop->Play();
        // Frames rarely land exactly on the handover: an intro caught at 12.5205 is 0.02 late, so
        // the loop starts at 11.895.
        loop->SetTime(t - handover + startlooptime);
    } else if (loop->isPlaying() && loop->time() > endlooptime) {
        // Jumps back by 62.5 seconds and keeps the excess: 74.4 becomes 11.9.
        loop->SetTime(loop->time() - endlooptime + startlooptime);
    }
}
