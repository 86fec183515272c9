/*
 * Changes colours by converting them to HSV, replacing or blending components, and converting
 * back. The overloads of H, S and B differ only in scale and share one helper per component. Alpha
 * takes no part in the conversion and is carried around it.
 */
#include "frontend/Colorx.h"

namespace {

using engine::Color;

struct Hsv {
    float h = 0, s = 0, v = 0;
};

Hsv ToHsv(const Color& c) {
    Hsv hsv;
    Color::RGBToHSV(c, hsv.h, hsv.s, hsv.v);
    return hsv;
}

Color ToColour(const Hsv& hsv, float alpha) {
    Color rgb = Color::HSVToRGB(hsv.h, hsv.s, hsv.v);
    // HSVToRGB is given no alpha, so it has to be put back here.
    rgb.a = alpha;
    return rgb;
}

Color WithHue(const Color& c, float hue) {
    Hsv hsv = ToHsv(c);
    hsv.h = hue;
    return ToColour(hsv, c.a);
}

Color WithSaturation(const Color& c, float saturation) {
    Hsv hsv = ToHsv(c);
    hsv.s = saturation;
    return ToColour(hsv, c.a);
}

Color WithBrightness(const Color& c, float brightness) {
    Hsv hsv = ToHsv(c);
    hsv.v = brightness;
    return ToColour(hsv, c.a);
}

}  // namespace

Color Colorx::Slerp(const Color& a, const Color& b, float t) {
    const Hsv from = ToHsv(a), to = ToHsv(b);
    using engine::Mathf::Lerp;
    // Hues 0.9 and 0.1 at t 0.5 meet at 0.5, not at 0 across the wrap.
    return ToColour({Lerp(from.h, to.h, t), Lerp(from.s, to.s, t), Lerp(from.v, to.v, t)}, Lerp(a.a, b.a, t));
}

void Colorx::H(const Color& c, int hue0to360, Color& out) {
    // The cast avoids integer division: 90 gives 0.25, not 0. A literal 1 selects this overload
    // and means 1/360; write 1.0f for a full turn. The result is complete before out is assigned,
    // so out may be c itself.
    out = WithHue(c, float(hue0to360) / 360);
}
void Colorx::H(const Color& c, float hue0to1, Color& out) {
    out = WithHue(c, hue0to1);
}
void Colorx::S(const Color& c, int saturation0to360, Color& out) {
    out = WithSaturation(c, float(saturation0to360) / 360);
}
void Colorx::S(const Color& c, float saturation0to1, Color& out) {
    out = WithSaturation(c, saturation0to1);
}
void Colorx::B(const Color& c, int brightness0to360, Color& out) {
    out = WithBrightness(c, float(brightness0to360) / 360);
}
void Colorx::B(const Color& c, float brightness0to1, Color& out) {
    out = WithBrightness(c, brightness0to1);
}
