#pragma once
// Fades a set of sprites, meshes, texts, images and canvas groups together between the colours they
// have when shown and when hidden. The two colour sets are captured once, from whichever state the
// things are in at the capture; a fade then blends every thing from one set to the other along its
// curve over FadeTime seconds of scaled time, so it slows with the game.

#include <functional>
#include <vector>

#include "core/Callbacks.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/Routine.h"

class FadeThingInOut : public engine::Component {
public:
    enum class FadeTypes : int {
        NotFadeable = 0,
        Mesh = 1,
        Sprite = 2,
        RawImage = 3,
        UIImage = 4,
        UIText = 5,
        UICanvasGroup = 6
    };

    std::vector<engine::Handle<engine::Component>> ThingsToFade;
    bool Visible = true;
    float FadeTime = 1;
    float Max = 1;  // alpha of the shown state when captured from a hidden start
    float Min = 0;  // alpha of the hidden state
    bool FadeOnAwake = false;
    float Delay = 0;  // before the toggle on waking
    std::function<float(float)> InCurve = [](float t) { return t; };
    std::function<float(float)> OutCurve = [](float t) { return t; };
    std::vector<FadeTypes> TypesOfThingsTofade;
    std::vector<engine::Color> InColour;
    std::vector<engine::Color> OutColor;
    bool Inited = false;

    // inout true fades in. Already in the asked state: calls back at once and changes nothing.
    // Otherwise stops a running fade (its callback never runs) and calls back when this one ends.
    void Fade(bool inout, EmptyCallback callback);
    void Fade(bool inout, float fadetime, EmptyCallback callback);
    // Also sets the hidden alpha, and captures the colours again with it.
    void Fade(bool inout, float fadetime, float min, EmptyCallback callback);
    // Toggles the state.
    void FadeNow();
    // Stops a running fade where it stands; its callback never runs.
    void StopFade();
    // Captures both colour sets from the things as they are now.
    void Init();
    void SetAlphas(float alpha);

    engine::Color GetColour(int index) const;
    void SetColour(int index, engine::Color col);
    void GetTypes();
    static FadeTypes TypeToEnum(const engine::Component* thing);

protected:
    void Awake() override;

private:
    engine::Routine FadeRoutine(std::vector<engine::Color> from, std::vector<engine::Color> to,
                                std::function<float(float)> curve, EmptyCallback callback);

    engine::RoutineRef fade_;
};
