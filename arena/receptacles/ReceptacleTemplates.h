#pragma once
// The receptacle displays' templates: "Receptacles" (an empty display), the bank's "Holegroup"
// (five holes laid in a row at set-up), the price slot's "ShopHolegroup" (a column of five beside
// the counter) and the turret's "ZaptorHolegroup" (one example hole, copied along the line).

class Prefabs;

struct ReceptacleTemplates {
    ReceptacleTemplates() = delete;

    // The hole every group is made of: a ring and its hole component.
    static constexpr const char* Hole = "ReceptacleHole";

    // Registering again replaces the factories.
    static void Register();
    // The registry's template names; the defaults without a registry.
    static const Prefabs& Names();
};
