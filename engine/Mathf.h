#pragma once
// Single-precision maths with the game engine's semantics (halves round to even, clamped Lerp,
// Repeat/PingPong, angles in degrees), plus the small value types the game is written in:
// Vector2, Vector3, Color and Color32.

#include <cstdint>
#include <limits>

namespace engine {

namespace Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

float Abs(float f);
float Min(float a, float b);
float Max(float a, float b);
int Min(int a, int b);
int Max(int a, int b);
float Sqrt(float f);
float Sin(float radians);
float Cos(float radians);
float Atan2(float y, float x);
float Pow(float f, float p);
float Floor(float f);
float Ceil(float f);
int FloorToInt(float f);
int CeilToInt(float f);

// Nearest whole number; exact halves go to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
float Round(float f);
// A whole number as an int; NaN gives 0 and values beyond the int range saturate.
int WholeToInt(float whole);
// Round() as an int; NaN gives 0 and values beyond the int range saturate. Inline: every cell a
// world point falls in (a ball's, a character's) is found with it.
inline int RoundToInt(float f) {
    // Below 2^23, adding and taking away 2^23 leaves the nearest whole number, halves to even (the
    // default rounding mode); from 2^23 on every float is whole.
    constexpr float kWhole = 8388608.0f;
    if (f > -kWhole && f < kWhole) return static_cast<int>(f >= 0 ? (f + kWhole) - kWhole : (f - kWhole) + kWhole);
    return WholeToInt(f);
}

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);

// t is clamped to 0..1.
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to 0..1; 0 when a == b.
float InverseLerp(float a, float b, float value);
// Lerp between angles in degrees, taking the short way round.
float LerpAngle(float a, float b, float t);

// Loops t into [0, length]: Repeat(-1, 3) == 2.
float Repeat(float t, float length);
// Bounces t between 0 and length: PingPong(4, 3) == 2.
float PingPong(float t, float length);
float MoveTowards(float current, float target, float maxDelta);
// Shortest signed difference from current to target, in degrees, in (-180, 180].
float DeltaAngle(float current, float target);

// Equal within a small relative tolerance.
bool Approximately(float a, float b);
// 1 for zero and positive values, -1 for negative ones.
float Sign(float f);

}  // namespace Mathf

struct Vector3;

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    explicit Vector2(const Vector3& v);

    float magnitude() const;
    float sqrMagnitude() const { return x * x + y * y; }
    // Unit vector in the same direction; the zero vector for (near) zero vectors.
    Vector2 normalized() const;

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Unsigned angle between the two, in degrees.
    static float Angle(Vector2 from, Vector2 to);

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float f) { return {a.x * f, a.y * f}; }
    friend constexpr Vector2 operator*(float f, Vector2 a) { return {a.x * f, a.y * f}; }
    friend constexpr Vector2 operator/(Vector2 a, float f) { return {a.x / f, a.y / f}; }
    Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    Vector2& operator*=(float f) { return *this = *this * f; }
    Vector2& operator/=(float f) { return *this = *this / f; }
    friend constexpr bool operator==(Vector2 a, Vector2 b) = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    // A 2D vector at the given depth.
    constexpr Vector3(Vector2 v, float z = 0) : x(v.x), y(v.y), z(z) {}

    float magnitude() const;
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const;

    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(const Vector3& a, const Vector3& b);
    static float Distance(const Vector3& a, const Vector3& b);
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Angle(const Vector3& from, const Vector3& to);

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(const Vector3& a, float f) { return {a.x * f, a.y * f, a.z * f}; }
    friend constexpr Vector3 operator*(float f, const Vector3& a) { return {a.x * f, a.y * f, a.z * f}; }
    friend constexpr Vector3 operator/(const Vector3& a, float f) { return {a.x / f, a.y / f, a.z / f}; }
    Vector3& operator+=(const Vector3& b) { return *this = *this + b; }
    Vector3& operator-=(const Vector3& b) { return *this = *this - b; }
    Vector3& operator*=(float f) { return *this = *this * f; }
    Vector3& operator/=(float f) { return *this = *this / f; }
    friend constexpr bool operator==(const Vector3& a, const Vector3& b) = default;
};

// RGBA with components in 0..1. A default Color is transparent black (all zero).
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static Color Lerp(const Color& from, const Color& to, float t);
    static Color LerpUnclamped(const Color& from, const Color& to, float t);
    // Hue, saturation and value, each 0..1 (hue as a fraction of the full turn); alpha is not part of it.
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
    // Hue wraps (1.25 is 0.25); saturation and value are used as given. Alpha is 1.
    static Color HSVToRGB(float h, float s, float v);

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(const Color& x, float f) { return {x.r * f, x.g * f, x.b * f, x.a * f}; }
    friend constexpr Color operator*(float f, const Color& x) { return x * f; }
    friend constexpr Color operator/(const Color& x, float f) { return {x.r / f, x.g / f, x.b / f, x.a / f}; }
    friend constexpr bool operator==(const Color& x, const Color& y) = default;
};

// RGBA in bytes, for pixels and hex colour texts.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
        : r(r), g(g), b(b), a(a) {}
    // Each component clamped to 0..1, times 255, rounded halves to even.
    explicit Color32(const Color& c);
    Color ToColor() const;

    friend constexpr bool operator==(const Color32& x, const Color32& y) = default;
};

}  // namespace engine
