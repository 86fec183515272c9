/*
 * Rescales from the size captured in Awake each frame, so the swings do not add up; the light's
 * brightness is likewise worked out from its waking intensity.
 */
#include "arena/art/Wobble.h"

#include "core/Tools.h"
#include "engine/Random.h"
#include "engine/Transform.h"

void Wobble::Awake() {
    OrigScale = transform().localScale();
    if (Randomise) Speed *= engine::Random::Fx().Range(0.9f, 1.1f);
}

void Wobble::Update() {
    if (SeperateXY)
        SeperateWobble();
    else
        transform().SetLocalScale(OrigScale * (Multiplier * Tools::Wobble(Magnitude, Speed)));
}

void Wobble::SeperateWobble() {
    transform().SetLocalScale({OrigScale.x * Multiplier * Tools::Wobble(Magnitude, XSpeed),
                               OrigScale.y * Multiplier * Tools::Wobble(Magnitude, Speed), 0});
}

void Wobble::OnDisable() {
    // The last Update may have left the object in mid-swing.
    transform().SetLocalScale(OrigScale);
}

void WobLight::Awake() {
    if (const engine::Light* light = Spot.get()) OrigIntensity = light->intensity;
    OrigScale = transform().lossyScale().x;
}

void WobLight::Update() {
    engine::Light* light = Spot.get();
    // The waking scale is the divisor below, so zero has to be ruled out.
    if (!light || OrigScale == 0) return;
    // At 1.5 times its waking size the object brightens the light to 1 + 0.2 * 0.5 = 1.1 times.
    light->intensity = OrigIntensity * (1 + LightWobRatio * (transform().lossyScale().x / OrigScale - 1));
}
