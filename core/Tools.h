#pragma once
// Colour, vector and stick arithmetic for the art and the controls, rich-text colouring of
// interface texts, and enumeration names for drop-down lists.

#include <span>
#include <string>
#include <vector>

#include "core/Direction.h"
#include "core/Things.h"
#include "engine/Mathf.h"

struct Tools {
    Tools() = delete;

    // The ease-in-out curve from (0, 0) to (1, 1) with flat ends: 3t^2 - 2t^3, t clamped to 0..1.
    static float Curve(float t);

    static engine::Color colorfromalpha(engine::Color orig, float alpha);
    // Brightness (HSB) lowered by amount; alpha kept.
    static engine::Color Darken(engine::Color col, float amount);
    // Hue moved by CycleAmount and wrapped into 0..1 (1.2 becomes 0.2); alpha kept.
    static engine::Color CycleAColour(engine::Color col, float CycleAmount);
    // Hue moved by offset and bounced back into 0..1 (1.2 becomes 0.8); alpha kept.
    static engine::Color OffsetHue(engine::Color col, float offset);

    static engine::Vector3 FlattenZ(engine::Vector3 XY) { return {XY.x, XY.y, 0}; }
    static engine::Vector3 ZofOther(engine::Vector3 XY, float Z) { return {XY.x, XY.y, Z}; }
    static engine::Vector3 ZofOther(engine::Vector3 XY, engine::Vector3 Z) { return {XY.x, XY.y, Z.z}; }
    static engine::Vector3 MultiplyVector3s(engine::Vector3 one, engine::Vector3 other) {
        return engine::Vector3::Scale(one, other);
    }
    static engine::Vector3 ScaleXYOnly(engine::Vector3 orig, float newXYscale) {
        return {newXYscale, newXYscale, orig.z};
    }
    static engine::Vector3 Absolute(engine::Vector3 vec);

    // Of the angles (degrees), the one nearest to the vector's signed angle from +x (-180..180),
    // by plain difference without wrapping; the first of equally near ones; 0 for none.
    static float SnapVecToAngle(engine::Vector2 vec, std::span<const float> angles);
    static engine::Vector2 NormalVectorFromAngle(float Angle);
    // The dominant axis' direction; equal magnitudes go to the y axis, (0, 0) gives Up.
    static Direction WhichDirIsVec2Going(float x, float y);
    // A square stick range onto the unit disc: the unit vector times the dominant component's
    // magnitude, at most 1.
    static engine::Vector2 MapSquareToCircle(float x, float y);
    // Between 1 and 1 + Magnitude, swinging with the scene's scaled time.
    static float Wobble(float Magnitude, float Speed);

    // At most MaxLength bytes, cut at a character boundary of UTF-8.
    static std::string TruncateString(const std::string& input, int MaxLength);
    // Even odds, from the simulation's random stream.
    static bool RandomBool();

    // "<color=#RRGGBBAA>txt</color>".
    static std::string ColorAStringForUI(engine::Color col, const std::string& txt);
    // Text from players, files or peers made safe inside rich text: every "<" is followed by a
    // zero-width space, so nothing in it reads as a tag.
    static std::string EscapeRichText(const std::string& txt);
    static std::string ColorToHexForUIText(engine::Color col);
    // The component times 255, rounded halves to even, as at least two upper-case hex digits.
    static std::string colorfloatToHexString(float colorcompvalue);

    // Names of an enumeration's values in declaration order, for enumerations that provide
    // EnumNames(E) (found next to the enumeration).
    template <class E>
    static std::vector<std::string> EnumToStringArray() {
        const auto names = EnumNames(E{});
        return {names.begin(), names.end()};
    }
};

std::span<const char* const> EnumNames(Direction);
std::span<const char* const> EnumNames(Orientation);
std::span<const char* const> EnumNames(LeftRight);
std::span<const char* const> EnumNames(Things);
