#pragma once
// Hue, saturation and brightness (the HSV form, each 0..1) operations on colours. The int forms
// take 0..360 and divide by 360; each writes the colour c with one component replaced into out.

#include "engine/Mathf.h"

struct Colorx {
    Colorx() = delete;

    // a and b blended in HSV form (the hue takes the straight way, not the short way round);
    // alpha blends linearly.
    static engine::Color Slerp(const engine::Color& a, const engine::Color& b, float t);

    static void H(const engine::Color& c, int hue0to360, engine::Color& out);
    static void H(const engine::Color& c, float hue0to1, engine::Color& out);
    static void S(const engine::Color& c, int saturation0to360, engine::Color& out);
    static void S(const engine::Color& c, float saturation0to1, engine::Color& out);
    static void B(const engine::Color& c, int brightness0to360, engine::Color& out);
    static void B(const engine::Color& c, float brightness0to1, engine::Color& out);
};
