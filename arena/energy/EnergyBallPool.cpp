#include "arena/energy/EnergyBallPool.h"

#include <vector>

#include "arena/energy/EnergyBall.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace {

// Of every world: a ball freed with its world reads null and is dropped when met.
std::vector<engine::Handle<EnergyBall>>& Parked() {
    static std::vector<engine::Handle<EnergyBall>> parked;
    return parked;
}

}  // namespace

EnergyBall* EnergyBallPool::Take(const std::string& templateName, engine::Vector3 position) {
    std::vector<engine::Handle<EnergyBall>>& parked = Parked();
    // From the newest: the one taken is usually the last, so taking costs nothing to close up.
    for (std::size_t i = parked.size(); i-- > 0;) {
        EnergyBall* ball = parked[i].get();
        if (ball && (&ball->gameObject()->world() != engine::World::Current() ||
                     ball->gameObject()->templateName() != templateName))
            continue;
        parked.erase(parked.begin() + static_cast<std::ptrdiff_t>(i));
        if (!ball) continue;
        ball->transform().SetPosition(position);
        ball->gameObject()->SetActive(true);
        return ball;
    }
    return engine::Instantiate<EnergyBall>(templateName, position, engine::Vector3{});
}

void EnergyBallPool::Park(EnergyBall& ball) {
    ball.gameObject()->SetActive(false);
    Parked().emplace_back(&ball);
}
