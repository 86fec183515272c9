#pragma once
// A pulse of an object's size: while enabled its local scale swings between Multiplier and
// (1 + Magnitude) times Multiplier its rest size with the scene's scaled time; switched off, it is
// back at its rest size. With SeperateXY the width swings at XSpeed and the height at Speed.
// WobLight brightens a light with its object's swelling.

#include "core/Constants.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/RendererEffects.h"

class Wobble : public engine::Component {
public:
    static constexpr bool kVisualOnly = true;  // only the looks it scales read its swing
    float Magnitude = Constants::DefaultWobbleMagnitude;
    float Speed = Constants::DefaultWobbleSpeed;  // a full swing every 2 / Speed seconds
    float XSpeed = Constants::DefaultWobbleSpeed;
    bool SeperateXY = false;
    bool Randomise = false;  // a speed 0.9 to 1.1 times Speed, so neighbours drift apart
    float Multiplier = 1;
    engine::Vector3 OrigScale{1, 1, 1};

    void SeperateWobble();

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
};

class WobLight : public engine::Component {
public:
    static constexpr bool kVisualOnly = true;  // only the drawing reads the light
    static constexpr float LightWobRatio = 0.2f;

    engine::Handle<engine::Light> Spot;
    float OrigIntensity = 1;
    float OrigScale = 1;  // the object's world x scale when it woke

protected:
    void Awake() override;
    void Update() override;
};
