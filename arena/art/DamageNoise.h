#pragma once
// The burning sounds of damaged blocks: every hit of a frame queues its shake magnitude, and at
// the end of the frame the loops play the queued burns, quietest first, one loop each; burns
// beyond the number of loops are not heard. One mixer per arena, reached through Instance.

#include <vector>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class DamageNoise : public engine::Component {
public:
    inline static engine::Handle<DamageNoise> Instance;
    // The clip every burn loop plays.
    static constexpr const char* BurnClip = "burn";

    std::vector<engine::Handle<engine::AudioSource>> BurnLoops;
    std::vector<float> Burnvalues;  // this frame's burns

    // A mixer with that many looping burn sources, on the object.
    static DamageNoise& AddTo(engine::GameObject& object, int loops = 3);

    // Only for a team whose number is a player of the arena and which is played on this device:
    // neutral and universal blocks, and a peer's, burn silently here.
    static void Damaged(float magnitude, float multiplier, int teamnum);
    // The end-of-frame step: sets the loops from this frame's burns and forgets them.
    void PlayBurns();

protected:
    void Awake() override { Instance = this; }
    void Start() override { StartRoutine(EveryEndOfFrame()); }

private:
    engine::Routine EveryEndOfFrame();
};
