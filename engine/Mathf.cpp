/*
 * Supplies the engine's scalar, angle, vector and colour arithmetic as functions without shared
 * state. The clamped interpolations limit t to 0..1 and, for vectors and colours, hand over to
 * their unclamped versions. Angle functions work in degrees and build on Repeat, and the
 * conversions to int all guard against values that an int cannot hold.
 */
#include "engine/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace Mathf {

float Abs(float f) {
    return std::fabs(f);
}
// A comparison with NaN is false, so b is returned if either argument is NaN; Max does the same.
float Min(float a, float b) {
    return a < b ? a : b;
}
float Max(float a, float b) {
    return a > b ? a : b;
}
int Min(int a, int b) {
    return a < b ? a : b;
}
int Max(int a, int b) {
    return a > b ? a : b;
}
float Sqrt(float f) {
    return std::sqrt(f);
}
float Sin(float radians) {
    return std::sin(radians);
}
float Cos(float radians) {
    return std::cos(radians);
}
float Atan2(float y, float x) {
    return std::atan2(y, x);
}
float Pow(float f, float p) {
    return std::pow(f, p);
}
float Floor(float f) {
    return std::floor(f);
}
float Ceil(float f) {
    return std::ceil(f);
}

// Expects a value already rounded to a whole number. Casting a float outside the int range is
// undefined, so such values and the infinities stop at the nearest limit and NaN becomes 0. The
// upper test uses 2147483648 with >= because a float cannot hold 2147483647 exactly; the lower
// limit itself is a valid int, hence <.
int WholeToInt(float whole) {
    if (std::isnan(whole)) return 0;
    if (whole >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (whole < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

// Rounds down before converting, so -1.5 gives -2 where a plain cast would give -1.
int FloorToInt(float f) {
    return WholeToInt(std::floor(f));
}
int CeilToInt(float f) {
    return WholeToInt(std::ceil(f));
}

float Round(float f) {
    // std::round takes halves away from zero; an exact half instead goes to the even neighbour.
    if (std::fabs(f - std::trunc(f)) == 0.5f) return 2.0f * std::round(f * 0.5f);
    return std::round(f);
}

// NaN fails both tests and is returned unchanged.
float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

// Equal ends would divide by zero, so they give 0. The ends may run downwards: from 10 to 0, the
// value 2.5 gives 0.75.
float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

// Takes the shorter way round: from 350 to 10 the difference is 20, so t = 0.5 gives 360. The
// result is not wrapped back below 360.
float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

// Floor, unlike truncation, keeps negative input in range: Repeat(-1, 3) is -1 + 3 = 2. The
// negated test also catches a NaN length, and the clamp removes rounding errors at the ends.
float Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Folds a period of twice the length: PingPong(5, 3) repeats to 5, then 3 - |5 - 3| gives 1.
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// Returns the target itself once within reach, so it never overshoots. A negative maxDelta moves
// away from the target.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// The result lies above -180 and up to 180: from 10 to 350 the repeat gives 340, which becomes
// -20.
float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// The tolerance grows with the larger magnitude, about 0.001 at 1000. The Epsilon term takes over
// near zero, where a relative tolerance shrinks to nothing.
bool Approximately(float a, float b) {
    return std::fabs(b - a) < Max(0.000001f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

// Zero counts as positive, so the result is never 0.
float Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

}  // namespace Mathf

namespace {

// Below this length a vector has no usable direction.
constexpr float kNormalizeEpsilon = 1e-5f;

// Takes the product of both squared lengths, so one square root serves for two. Vectors too short
// to have a direction give 0. Rounding can push the quotient just past 1, where acos would return
// NaN, hence the clamp. The angle is unsigned, 0 to 180.
float AngleFromDot(float dot, float sqrMagnitudeProduct) {
    float denominator = std::sqrt(sqrMagnitudeProduct);
    if (denominator < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(dot / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

}  // namespace

Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

float Vector2::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

// A vector too short to divide by its length gives zero, so callers cannot count on a length of 1.
Vector2 Vector2::normalized() const {
    float length = magnitude();
    return length > kNormalizeEpsilon ? *this / length : zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    Vector2 step = target - current;
    float distance = step.magnitude();
    // The zero test matters for a negative maxDistance, which would otherwise lead to a division
    // by zero.
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + step / distance * maxDistance;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    // Comparing squares saves the square root for vectors already short enough.
    if (v.sqrMagnitude() <= maxLength * maxLength) return v;
    return v.normalized() * maxLength;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    return AngleFromDot(Dot(from, to), from.sqrMagnitude() * to.sqrMagnitude());
}

float Vector3::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector3 Vector3::normalized() const {
    float length = magnitude();
    return length > kNormalizeEpsilon ? *this / length : zero();
}

// The order matters: x cross y gives +z, and swapping the arguments flips the sign.
Vector3 Vector3::Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude();
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    Vector3 step = target - current;
    float distance = step.magnitude();
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + step / distance * maxDistance;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    if (v.sqrMagnitude() <= maxLength * maxLength) return v;
    return v.normalized() * maxLength;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    return AngleFromDot(Dot(from, to), from.sqrMagnitude() * to.sqrMagnitude());
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
    return from + (to - from) * t;
}

// Hue, like the others, is a fraction and not degrees. Greys have no hue and report 0, and black
// also skips the division for saturation. Alpha is not read.
void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    float max = std::max({rgb.r, rgb.g, rgb.b});
    float min = std::min({rgb.r, rgb.g, rgb.b});
    float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sector;
    // Exact comparison works because max is a copy of one of the components. The offsets 0, 2 and
    // 4 place red, green and blue on a circle of six sectors.
    if (max == rgb.r) {
        sector = (rgb.g - rgb.b) / delta;
    } else if (max == rgb.g) {
        sector = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        sector = 4.0f + (rgb.r - rgb.g) / delta;
    }
    h = sector / 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives sector -0.5, and its hue wraps to
    // about 0.917.
    if (h < 0.0f) h += 1.0f;
}

// Hue wraps, so 1 equals 0, and alpha is always 1. For h = 0.25 with s and v at 1, scaled is 1.5,
// so sector is 1, f and q are 0.5, and the colour is (0.5, 1, 0).
Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.0f) return {v, v, v, 1};
    float scaled = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Repeat may return its upper end, which would make sector 6; the remainder brings that back
    // to 0.
    int sector = static_cast<int>(std::floor(scaled)) % 6;
    float f = scaled - std::floor(scaled);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

namespace {

// Clamping comes first so that the narrowing cannot wrap: 1.2 gives 255, not a small number.
std::uint8_t ToByte(float component) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(component) * 255.0f));
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

// Dividing by a float avoids integer division, and converting the result back to Color32 restores
// the same bytes.
Color Color32::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace engine
