#pragma once
// A cell of the arena grid: x grows to the right, y upwards, and the cell's centre is the world
// point (x, y). Cells key every per-cell table of the game, so equality and hashing matter.

#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/Mathf.h"

struct Coord {
    int x = 0;
    int y = 0;

    constexpr Coord() = default;
    constexpr Coord(int xcoord, int ycoord) : x(xcoord), y(ycoord) {}
    // The cell a world point falls in: x and y rounded, halves to the even neighbour; z ignored.
    explicit Coord(const engine::Vector3& vec)
        : x(engine::Mathf::RoundToInt(vec.x)), y(engine::Mathf::RoundToInt(vec.y)) {}

    // A random cell with x in xmin..xmax and y in ymin..ymax, both ends included (simulation stream).
    static Coord Random(int xmin, int xmax, int ymin, int ymax);

    static const Coord Zero;
    static const Coord Null;  // (1024, 1024): no cell
    static const Coord One;

    engine::Vector3 ToVec3(float Z) const { return {float(x), float(y), Z}; }
    constexpr Coord Swap() const { return {y, x}; }
    constexpr Coord Swap(bool doswap) const { return doswap ? Swap() : *this; }
    int ManhattanDist() const;
    // "3 -1" for the cell (3, -1).
    std::string ToString() const;
    // (x+1, y), (x-1, y), (x, y+1), (x, y-1).
    constexpr std::array<Coord, 4> VonNeumann() const {
        return {Coord{x + 1, y}, Coord{x - 1, y}, Coord{x, y + 1}, Coord{x, y - 1}};
    }

    // Mirroring about the column mirrorpos: x becomes 2 * mirrorpos - x, y stays.
    constexpr Coord GetMirrorX(int mirrorpos, bool domirror) const {
        return domirror ? Coord{2 * mirrorpos - x, y} : *this;
    }
    constexpr void MirrorX(int mirrorpos) { x = 2 * mirrorpos - x; }

    friend constexpr Coord operator+(Coord a, Coord b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Coord operator-(Coord a, Coord b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Coord operator*(Coord a, int m) { return {a.x * m, a.y * m}; }
    friend constexpr Coord operator*(Coord a, Coord b) { return {a.x * b.x, a.y * b.y}; }
    // Integer division truncating toward zero; the divisor must not be zero.
    friend constexpr Coord operator/(Coord a, int d) { return {a.x / d, a.y / d}; }
    friend constexpr Coord operator/(Coord a, Coord b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr bool operator==(Coord a, Coord b) = default;
};

inline constexpr Coord Coord::Zero{0, 0};
inline constexpr Coord Coord::Null{1024, 1024};
inline constexpr Coord Coord::One{1, 1};

// Mixes both components so that nearby cells spread over the table.
constexpr std::size_t HashCoord(Coord c) {
    const unsigned long long packed =
        (static_cast<unsigned long long>(static_cast<unsigned>(c.x)) << 32) | static_cast<unsigned>(c.y);
    return static_cast<std::size_t>((packed * 0x9E3779B97F4A7C15ull) >> 16);
}

template <>
struct std::hash<Coord> {
    std::size_t operator()(Coord c) const noexcept { return HashCoord(c); }
};
