#pragma once
// Energy balls are made and spent many times a second. A spent ball is parked (its object made
// inactive) instead of destroyed, and the next ball of its template takes it up again instead of
// building a new one from the template: a steady stream of balls allocates nothing.

#include <string>

#include "engine/Mathf.h"

class EnergyBall;

class EnergyBallPool {
public:
    // A parked ball of the template in the current world, active again at the position; else a
    // new one built from the template there (null for an unknown template).
    static EnergyBall* Take(const std::string& templateName, engine::Vector3 position);
    // The ball's object goes inactive (its routines end) until it is taken again.
    static void Park(EnergyBall& ball);
};
