#pragma once
// The energy network's object templates under the template table's names (the energy ball, the
// connection lines, the still ball and the reactor's look), and the energy role that each kind of
// block carries on its template.

#include "core/Things.h"

class EnergyBlock;
namespace engine {
class GameObject;
}

struct EnergyTemplates {
    EnergyTemplates() = delete;

    // Registering again replaces the factories.
    static void Register();
    // Reactor, bank entry, independent shop and turret roles by kind; the plain role (pipes) otherwise.
    static EnergyBlock* AddRole(engine::GameObject& object, Things kind);
};
