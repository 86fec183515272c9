#pragma once
// A speech box over the arena that types its text out one letter a frame with a talking noise.
// It closes when the given time has passed or, when it may be skipped, on Space, Return or the
// first gamepad's bottom button once fully typed; then it calls back.

#include <memory>
#include <string>
#include <vector>

#include "core/Callbacks.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RendererFigures.h"

class Speechifier : public engine::Component {
public:
    inline static engine::Handle<Speechifier> Instance;

    engine::Handle<engine::AudioSource> NoiseMaker;
    std::vector<std::shared_ptr<const engine::AudioClip>> Clips;
    engine::Handle<engine::TextMesh> Txt;
    EmptyCallback messageComplete;
    bool canSkip = false;

    // Heights of the box: low when the speaker stands in the upper half (above y 4), else high.
    static constexpr float UpY = 6.37f;
    static constexpr float DownY = 0.0f;
    // Letters not yet typed are drawn fully transparent, so the layout does not move.
    static inline const std::string before = "<color=#00000000>";
    static inline const std::string after = "</color>";

    void Say(const std::string& whattosay, bool canSkip, int ZtronYpos, float timetosay, EmptyCallback done);
    void MakeNoise();
    // Closes the box and calls back.
    void StopSay();

    // The text as shown after i characters have been typed.
    static std::string PartlyTyped(const std::string& origtxt, std::size_t i);

    // Builds the (hidden) speech box of the arena and makes it the Instance.
    static Speechifier* Build();

private:
    engine::Routine TypeTxt(std::string origtxt);
    engine::Routine AutoStop(float timetosay);
    engine::Routine WaitForInput();
};
