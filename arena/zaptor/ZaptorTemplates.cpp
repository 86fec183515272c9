#include "arena/zaptor/ZaptorTemplates.h"

#include "arena/zaptor/Zaptor.h"
#include "arena/zaptor/ZaptorBeamVisual.h"
#include "engine/GameObject.h"

Zaptor* ZaptorTemplates::AddTurretRole(engine::GameObject& object) {
    object.AddComponent<ZaptorBeamVisual>();
    return object.AddComponent<Zaptor>();
}
