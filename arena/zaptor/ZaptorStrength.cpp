// The strength tables of turret lines. The columns are not monotonic: a five-block line costs less,
// hurts less and is narrower than a four-block one.

#include <array>

#include "arena/zaptor/Zaptor.h"
#include "core/Constants.h"

namespace {

struct Strength {
    int shotCost;
    float damagePerSecond;
    float beamWidth;
};

constexpr std::array<Strength, 10> Strengths{{
    {1, 1, 1.0f},
    {3, 2, 2.0f},
    {9, 4, 4.0f},
    {18, 6, 8.0f},
    {12, 5, 3.5f},
    {15, 6, 4.0f},
    {18, 7, 4.5f},
    {21, 8, 5.0f},
    {24, 9, 5.5f},
    {30, 10, 6.0f},
}};

constexpr Strength OutOfTable{1, 1, Constants::ZaptorbeamWidth};

const Strength& Of(DamageType dam) {
    return IsValidDamageType(static_cast<int>(dam)) ? Strengths[static_cast<std::size_t>(dam)] : OutOfTable;
}

}  // namespace

int Zaptor::ZaptorEngyUsageDetermine(DamageType dam) {
    return Of(dam).shotCost;
}

float Zaptor::ZaptorDamageDetermine(DamageType magnitude, DamageType target) {
    (void)target;
    return Of(magnitude).damagePerSecond;
}

float Zaptor::BeamWidthDetermine(DamageType dam) {
    return Of(dam).beamWidth;
}

float Zaptor::BallScaleDeterminer(float width) {
    if (width == 4.0f) return 3.0f;
    if (width == 8.0f) return 4.0f;
    return width;
}
