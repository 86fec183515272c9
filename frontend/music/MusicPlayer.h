#pragma once
// The arena's music. The picker switches on one of three music objects by match type; the
// player on it registers as the match's music. A plain player plays as soon as it starts; the
// looping match music waits for the count-in, loops its middle section, and jumps to its "go"
// beat when the count-in is cut short.

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class MusicPlayer : public engine::Component {
public:
    // The music player enabled last: the current arena's music.
    inline static engine::Handle<MusicPlayer> Instance;

    engine::Handle<engine::AudioSource> Musak;

    // On Instance; nothing without one.
    static void StartMusic();
    static void StopMusic();
    static void GotoGo();

    // Plays from where the music stands.
    virtual void MatchStarted();
    virtual void MatchEnded();
    virtual void GoNow() {}

protected:
    void OnEnable() override { Instance = this; }
    void Start() override { StartedPlaying(); }
    virtual void StartedPlaying() { MatchStarted(); }
};

class MatchLoop : public MusicPlayer {
public:
    float startlooptime = 11.875f;
    float endlooptime = 74.375f;
    // Where "GO!" falls when the count-in runs its full length.
    float boomtime = 1.87345f;

    void GoNow() override;

protected:
    void StartedPlaying() override {}
    void Update() override;
};

// Switches on the music object of a match type: the calm music while practising during
// matchmaking, the waiting music in the guided tutorial, the match music otherwise.
class MusicPicker : public engine::Component {
public:
    inline static engine::Handle<MusicPicker> Instance;

    engine::Handle<engine::GameObject> MatchMusic, WaitingMusic, ChillMusic;

    // matchtype is a SpecialMatchType value.
    void Pick(int matchtype);

protected:
    void Awake() override { Instance = this; }
};
