/*
 * Builds the music objects of the menu and the arena and wires their sources to the components
 * that control them. Objects that must stay silent at first are created switched off, filled with
 * components, and left for their controller to switch on. The returned MenuLoop or MusicPicker is
 * the caller's handle on the whole set.
 */
#include "frontend/music/SceneMusic.h"

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "frontend/music/MenuLoop.h"
#include "frontend/music/MusicClips.h"
#include "frontend/music/MusicPlayer.h"
#include "frontend/music/MusicalStings.h"

namespace {

// Adds a new source on each call, so one object can carry several. All of them go to the Music
// mixer group, which puts the stings under the music volume too.
engine::AudioSource* Source(engine::GameObject& object, const char* clip, bool loop = false) {
    auto* source = object.AddComponent<engine::AudioSource>();
    source->clip = MusicClips::Get(clip);
    source->loop = loop;
    source->outputGroup = engine::MixerGroup::Music;
    return source;
}

// Switched off before any component is added, so a player does not enable itself, and so become
// MusicPlayer::Instance, before its source is set. A null parent leaves the object at the top of
// the scene.
engine::GameObject* MusicObject(const char* name, engine::GameObject* parent) {
    engine::GameObject* object = engine::CreateGameObject(name, parent ? &parent->transform() : nullptr);
    object->SetActive(false);
    return object;
}

// A plain player that starts as soon as it is switched on and repeats its clip.
engine::GameObject* PlainMusic(const char* name, const char* clip, engine::GameObject& parent) {
    engine::GameObject* object = MusicObject(name, &parent);
    auto* source = Source(*object, clip, true);
    object->AddComponent<MusicPlayer>()->Musak = source;
    return object;
}

}  // namespace

MenuLoop* SceneMusic::AddMenuMusic(engine::GameObject& parent) {
    engine::GameObject* music = engine::CreateGameObject("MenuLoop", &parent.transform());
    auto* loop = music->AddComponent<MenuLoop>();
    loop->MenuIntro = Source(*engine::CreateGameObject("MenuIntro", &music->transform()), MusicClips::MenuIntro);
    loop->MatchAll = Source(*engine::CreateGameObject("MatchAll", &music->transform()), MusicClips::MenuLoop);
    engine::GameObject* chill = MusicObject("Chill", music);
    // The calm loop has no player component; playOnAwake starts it once its object is switched on.
    Source(*chill, MusicClips::MenuChill, true)->playOnAwake = true;
    loop->Chill = chill;
    return loop;
}

MusicPicker* SceneMusic::AddArenaMusic() {
    engine::GameObject* root = engine::CreateGameObject("Music");
    auto* picker = root->AddComponent<MusicPicker>();
    engine::GameObject* match = MusicObject("MatchMusic", root);
    // Not looped by the source: MatchLoop moves the position itself, since repeating the whole
    // clip would bring the count-in back.
    match->AddComponent<MatchLoop>()->Musak = Source(*match, MusicClips::MatchMusic);
    picker->MatchMusic = match;
    picker->WaitingMusic = PlainMusic("WaitingMusic", MusicClips::WaitingMusic, *root);
    picker->ChillMusic = PlainMusic("ChillMusic", MusicClips::ChillMusic, *root);
    auto* stings = root->AddComponent<MusicalStings>();
    engine::GameObject& stingObject = *engine::CreateGameObject("Stings", &root->transform());
    stings->Victory = Source(stingObject, MusicClips::Victory);
    stings->Defeat = Source(stingObject, MusicClips::Defeat);
    stings->FoundMatch = Source(stingObject, MusicClips::FoundMatch);
    return picker;
}
