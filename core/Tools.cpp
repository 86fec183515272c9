/*
 * Small stateless helpers for colours, stick and direction vectors, text for the UI and the names
 * of enumerators. Colour changes go from RGB to HSV and back through WithHsv, and rich text
 * colours are built from one hex pair per channel.
 */
#include "core/Tools.h"

#include <cstdint>
#include <cstdio>

#include "engine/Easing.h"
#include "engine/Random.h"
#include "engine/Time.h"

using engine::Color;

namespace {

// HSV carries no alpha, so it is copied over from the source colour.
Color WithHsv(Color col, float h, float s, float v) {
    Color out = Color::HSVToRGB(h, s, v);
    out.a = col.a;
    return out;
}

}  // namespace

float Tools::Curve(float t) {
    return engine::easing::EaseInOut(t);
}

Color Tools::colorfromalpha(Color orig, float alpha) {
    orig.a = alpha;
    return orig;
}

Color Tools::Darken(Color col, float amount) {
    float h, s, v;
    Color::RGBToHSV(col, h, s, v);
    return WithHsv(col, h, s, v - amount);
}

Color Tools::CycleAColour(Color col, float CycleAmount) {
    float h, s, v;
    Color::RGBToHSV(col, h, s, v);
    const float shifted = h + CycleAmount;
    // Subtracting the floor wraps the hue around the circle in both directions: 1.2 becomes 0.2,
    // and -0.2 becomes 0.8.
    return WithHsv(col, shifted - engine::Mathf::Floor(shifted), s, v);
}

Color Tools::OffsetHue(Color col, float offset) {
    float h, s, v;
    Color::RGBToHSV(col, h, s, v);
    // The hue is reflected at the end of the range instead of wrapped: 0.9 + 0.3 gives 0.8, where
    // CycleAColour gives 0.2.
    return WithHsv(col, engine::Mathf::PingPong(h + offset, 1), s, v);
}

engine::Vector3 Tools::Absolute(engine::Vector3 vec) {
    return {engine::Mathf::Abs(vec.x), engine::Mathf::Abs(vec.y), engine::Mathf::Abs(vec.z)};
}

// Atan2 gives -180 to 180 degrees and the distance does not wrap: from -170, a candidate of 180 is
// 350 away and -180 only 10. On a tie the earlier candidate wins; an empty list gives 0.
float Tools::SnapVecToAngle(engine::Vector2 vec, std::span<const float> angles) {
    const float angle = engine::Mathf::Atan2(vec.y, vec.x) * engine::Mathf::Rad2Deg;
    float best = 0, bestDistance = 400;
    for (float candidate : angles) {
        const float distance = engine::Mathf::Abs(candidate - angle);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

engine::Vector2 Tools::NormalVectorFromAngle(float Angle) {
    const float radians = Angle * engine::Mathf::Deg2Rad;
    return {engine::Mathf::Cos(radians), engine::Mathf::Sin(radians)};
}

Direction Tools::WhichDirIsVec2Going(float x, float y) {
    // Equal sizes count as vertical, and (0, 0) gives Up.
    if (engine::Mathf::Abs(x) > engine::Mathf::Abs(y)) return x < 0 ? Direction::Left : Direction::Right;
    return y < 0 ? Direction::Down : Direction::Up;
}

engine::Vector2 Tools::MapSquareToCircle(float x, float y) {
    const engine::Vector2 stick{x, y};
    if (stick.sqrMagnitude() == 0) return {0, 0};
    const float dominant = engine::Mathf::Max(engine::Mathf::Abs(x), engine::Mathf::Abs(y));
    // The larger axis becomes the length: (1, 1) shrinks to about (0.71, 0.71), while (1, 0) is
    // unchanged.
    return stick.normalized() * engine::Mathf::Min(dominant, 1.0f);
}

float Tools::Wobble(float Magnitude, float Speed) {
    // Runs from 0 to 1 and back, so a Speed of 2 makes a full cycle each second.
    const float p = engine::Mathf::PingPong(engine::Time::timeSinceLevelLoad() * Speed, 1);
    return 1 + Magnitude * Curve(p);
}

// MaxLength counts bytes. Cutting "aé" (3 bytes) to 2 would split the é, so the cut steps back and
// leaves "a".
std::string Tools::TruncateString(const std::string& input, int MaxLength) {
    if (MaxLength < 0) MaxLength = 0;
    if (input.size() <= std::size_t(MaxLength)) return input;
    // Never through the middle of a UTF-8 character.
    std::size_t cut = std::size_t(MaxLength);
    while (cut > 0 && (static_cast<unsigned char>(input[cut]) & 0xC0) == 0x80) --cut;
    return input.substr(0, cut);
}

bool Tools::RandomBool() {
    return engine::Random::Sim().Range(0, 2) == 1;
}

std::string Tools::ColorAStringForUI(Color col, const std::string& txt) {
    return "<color=" + ColorToHexForUIText(col) + ">" + txt + "</color>";
}

std::string Tools::EscapeRichText(const std::string& txt) {
    std::string escaped;
    escaped.reserve(txt.size());
    for (char c : txt) {
        escaped += c;
        // A zero-width space after the bracket keeps "<b>" in the text from being read as a tag,
        // while it looks the same on screen.
        if (c == '<') escaped += "\u200B";
    }
    return escaped;
}

std::string Tools::ColorToHexForUIText(Color col) {
    return "#" + colorfloatToHexString(col.r) + colorfloatToHexString(col.g) + colorfloatToHexString(col.b) +
           colorfloatToHexString(col.a);
}

std::string Tools::colorfloatToHexString(float colorcompvalue) {
    char text[16];
    // Gives two digits for 0 to 1: 0.2 becomes 51, or "33". Larger values need more digits (2.0
    // gives "1FE") and would upset the colour code.
    std::snprintf(text, sizeof text, "%02X",
                  static_cast<std::uint32_t>(engine::Mathf::RoundToInt(colorcompvalue * 255)));
    return text;
}

// The argument only selects the overload. The arrays are static, so the returned span stays valid.
std::span<const char* const> EnumNames(Direction) {
    static const char* const names[] = {"Up", "Down", "Left", "Right"};
    return names;
}

std::span<const char* const> EnumNames(Orientation) {
    static const char* const names[] = {"Vertical", "Horizontal"};
    return names;
}

std::span<const char* const> EnumNames(LeftRight) {
    static const char* const names[] = {"Left", "Right"};
    return names;
}

std::span<const char* const> EnumNames(Things) {
    // The position is the enumerator's value, for example "Nothing" at 13, so the order must
    // follow Things.
    static const char* const names[] = {
        "Wall",        "Pgen",           "Zaptor",    "Player",    "WeakWall",
        "SuperWall",   "UltraWall",      "BankBlock", "PowerNode", "BankEnergyConnection",
        "Doorway",     "Switch",         "Shop",      "Nothing",   "BorderWall",
        "PipeSegment", "MapPipeSegment", "IndieShop"};
    return names;
}
