/*
 * Pins the shot cost, damage per second and beam width of the turret strengths, then a few ball
 * scales and block counts. The checks call static functions of Zaptor, so no arena is built.
 */
#include <gtest/gtest.h>

#include "arena/zaptor/Zaptor.h"
#include "core/Constants.h"

namespace {

struct StrengthRow {
    int strength;
    int shotCost;
    float damagePerSecond;
    float beamWidth;
};

}  // namespace

TEST(ZaptorStrengthTest, EachStrengthHasItsCostDamageAndWidth) {
    // Not monotonic: five blocks cost less, hurt less and are narrower than four.
    const StrengthRow rows[] = {
        {0, 1, 1, 1.0f},
        {1, 3, 2, 2.0f},
        {2, 9, 4, 4.0f},
        {3, 18, 6, 8.0f},
        {4, 12, 5, 3.5f},
        {5, 15, 6, 4.0f},
        {6, 18, 7, 4.5f},
        {7, 21, 8, 5.0f},
        {8, 24, 9, 5.5f},
        {9, 30, 10, 6.0f},
        {10, 1, 1, Constants::ZaptorbeamWidth},
        {-1, 1, 1, Constants::ZaptorbeamWidth},
    };
    for (const StrengthRow& row : rows) {
        SCOPED_TRACE(row.strength);
        // The rows 10 and -1 lie outside the strengths 0 to 9: they cost and hurt like strength 0
        // but take their width from Constants.
        const auto dam = static_cast<DamageType>(row.strength);
        EXPECT_EQ(Zaptor::ZaptorEngyUsageDetermine(dam), row.shotCost);
        EXPECT_FLOAT_EQ(Zaptor::ZaptorDamageDetermine(dam, DamageType::OneNormal), row.damagePerSecond);
        EXPECT_FLOAT_EQ(Zaptor::BeamWidthDetermine(dam), row.beamWidth);
    }
}

TEST(ZaptorStrengthTest, EffectScalesAndBlockCounts) {
    // The ball's scale does not rise steadily with the width: 3.5 stays 3.5, while the wider 4
    // gives 3.
    EXPECT_FLOAT_EQ(Zaptor::BallScaleDeterminer(4), 3);
    EXPECT_FLOAT_EQ(Zaptor::BallScaleDeterminer(8), 4);
    EXPECT_FLOAT_EQ(Zaptor::BallScaleDeterminer(3.5f), 3.5f);
    EXPECT_EQ(Zaptor::DamageTypeToNumOfZaptors(DamageType::OneNormal), 1);
    EXPECT_EQ(Zaptor::DamageTypeToNumOfZaptors(DamageType::FourUltra), 4);
}
