#pragma once
// Short stings: victory, defeat and a found match. The found-match sting's length times the
// count-in.

#include "core/services/FrontEndServices.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class MusicalStings : public engine::Component {
public:
    inline static engine::Handle<MusicalStings> Instance;

    engine::Handle<engine::AudioSource> Victory, Defeat, FoundMatch;

    // Nothing without an instance, or for another value.
    static void PlaySting(Stings stingtoplay);

protected:
    void Awake() override { Instance = this; }
};
