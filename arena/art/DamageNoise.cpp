/*
 * Collects the burn strengths of a frame's hits in one list and turns them into loop volumes when
 * the frame ends. Damaged finds the mixer through the static Instance, so hits before its Awake
 * are dropped. The routine begun in Start empties the list every frame.
 */
#include "arena/art/DamageNoise.h"

#include <algorithm>

#include "arena/TeamsManager.h"
#include "arena/art/ArtSounds.h"
#include "core/PlayerBase.h"
#include "core/References.h"
#include "engine/GameObject.h"

DamageNoise& DamageNoise::AddTo(engine::GameObject& object, int loops) {
    auto* noise = object.AddComponent<DamageNoise>();
    for (int i = 0; i < loops; ++i) {
        auto* loop = object.AddComponent<engine::AudioSource>();
        loop->clip = ArtSounds::Get(BurnClip);
        loop->loop = true;
        loop->outputGroup = engine::MixerGroup::Sfx;
        noise->BurnLoops.emplace_back(loop);
    }
    return *noise;
}

void DamageNoise::Damaged(float magnitude, float multiplier, int teamnum) {
    DamageNoise* noise = Instance.get();
    if (!noise || !Refs::Ref || !Refs::Ref->GetPlayer<PlayerBase>(teamnum)) return;
    if (Refs::Ref->Teams().IsThisTeamRemote(teamnum)) return;
    // Base damage shakes with a larger multiplier and burns louder.
    noise->Burnvalues.push_back(multiplier > 1 ? magnitude * 3.2f : magnitude);
}

void DamageNoise::PlayBurns() {
    std::sort(Burnvalues.begin(), Burnvalues.end());
    for (std::size_t i = 0; i < BurnLoops.size(); ++i) {
        engine::AudioSource* loop = BurnLoops[i].get();
        if (!loop) continue;
        if (i < Burnvalues.size()) {
            // The floor keeps faint burns audible: sorted burns 0.01, 0.05 and 0.1 give volumes
            // 0.1, 0.2 and 0.4.
            loop->volume = std::max(0.1f, Burnvalues[i] * 4);
            // A loop already sounding only changes volume, so a lasting burn does not restart its
            // clip.
            if (!loop->isPlaying()) loop->Play();
        } else {
            loop->Stop();
        }
    }
    Burnvalues.clear();
}

engine::Routine DamageNoise::EveryEndOfFrame() {
    while (true) {
        co_await engine::EndOfFrame();
        PlayBurns();
    }
}
