/*
 * Drives the arena's music. The static calls forward to the player registered in Instance and do
 * nothing without one. MatchLoop keeps its track inside the loop section frame by frame, and
 * MusicPicker switches the music objects on and off; enabling one makes its player the new
 * Instance.
 */
#include "frontend/music/MusicPlayer.h"

#include "engine/GameObject.h"
#include "match/SpecialMatchType.h"

void MusicPlayer::StartMusic() {
    if (MusicPlayer* player = Instance.get()) player->MatchStarted();
}

void MusicPlayer::StopMusic() {
    if (MusicPlayer* player = Instance.get()) player->MatchEnded();
}

void MusicPlayer::GotoGo() {
    if (MusicPlayer* player = Instance.get()) player->GoNow();
}

// Music that is already playing is left alone, so a second call does not restart it. The position
// is read before Play and set again after it, so the start point holds even if Play rewinds.
void MusicPlayer::MatchStarted() {
    engine::AudioSource* music = Musak.get();
    if (!music || music->isPlaying()) return;
    const float at = music->time();
    music->Play();
    music->SetTime(at);
}

void MusicPlayer::MatchEnded() {
    if (engine::AudioSource* music = Musak.get()) music->Stop();
}

// Jumps forward only: music already past boomtime stays where it is.
void MatchLoop::GoNow() {
    engine::AudioSource* music = Musak.get();
    if (music && music->time() < boomtime) music->SetTime(boomtime);
}

// The overshoot is carried over to keep the beat: at 74.400 s the music moves to 11.875 + 0.025 =
// 11.900 s.
void MatchLoop::Update() {
    engine::AudioSource* music = Musak.get();
    if (music && music->isPlaying() && music->time() > endlooptime)
        music->SetTime(startlooptime + (music->time() - endlooptime));
}

void MusicPicker::Pick(int matchtype) {
    for (const auto& object : {MatchMusic, WaitingMusic, ChillMusic})
        if (engine::GameObject* music = object.get()) music->SetActive(false);
    const auto type = static_cast<SpecialMatchType>(matchtype);
    const engine::Handle<engine::GameObject>& chosen = type == SpecialMatchType::Practice ? ChillMusic
                                                       : type == SpecialMatchType::ConTute ? WaitingMusic
                                                                                            : MatchMusic;
    if (engine::GameObject* music = chosen.get()) music->SetActive(true);
}
