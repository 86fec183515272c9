#pragma once
// Where the walkable rooms lead: every doorway and lift goes through a portal, which starts an
// online search, a local match or the tutorial, or loads a scene.

#include <string>

#include "core/Coord.h"
#include "core/CoordRect.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"

class Block;

enum class PortalDestinations : int { InternetMatch = 0, LocalMatch = 1, Scene = 2, Tutorial = 3 };

class Portal : public engine::Component {
public:
    std::string DestinationSceneName;
    PortalDestinations DestType = PortalDestinations::Scene;

    void Go();
};

// A tile that sends whoever steps on it through its portal.
class Doorway : public engine::Component {
public:
    engine::Handle<Portal> _Portal;

    void WhenSteppedOnFirePortal(int playernum);

protected:
    void Awake() override;
};

// A lift: once on, it waits until every player stands in its area (cells relative to its own),
// then sends them through its portal.
class Elevator : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> Platform, TXT;
    engine::Handle<Portal> _Portal;
    engine::Handle<Block> block;  // the lift's cell
    bool ActivateAuto = true;
    CoordRect avtivationArea{{1, 0}, {2, 1}};
    bool on = false;

    void TurnOn();
    void TurnOff();
    // Every player of the table stands in the area (true with none).
    bool EveryoneAboard() const;

protected:
    void Start() override;

private:
    engine::Routine WaitForEveryone();
    engine::RoutineRef waiting_;
};
