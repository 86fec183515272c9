#include "tutorial/ZoomCamOnBase.h"

#include "arena/BaseManager.h"
#include "arena/Infrastructure.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

// The view the arena set-up framed, taken the first time the camera moves.
void ZoomCamOnBase::RememberNormalView() {
    engine::Camera* camera = engine::Camera::main();
    if (remembered || !camera) return;
    normalCentre = camera->transform().position();
    normalSize = camera->orthographicSize;
    remembered = true;
}

void ZoomCamOnBase::ZoomOnBase() {
    RememberNormalView();
    const Infrastructure* base = BaseManager::Instance ? BaseManager::Instance->GetABaseOfThisTeam(1) : nullptr;
    if (!base || !remembered) return;
    const engine::Vector3 at = base->transform().position();
    StopAllRoutines();
    StartRoutine(MoveTo({at.x, at.y, normalCentre.z}, BaseViewSize));
}

void ZoomCamOnBase::ZoomNormal() {
    RememberNormalView();
    if (!remembered) return;
    StopAllRoutines();
    StartRoutine(MoveTo(normalCentre, normalSize));
}

engine::Routine ZoomCamOnBase::MoveTo(engine::Vector3 centre, float size) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) co_return;
    const engine::Vector3 from = camera->transform().position();
    const float fromSize = camera->orthographicSize;
    for (float t = 0; t < MoveTime; t += engine::Time::deltaTime()) {
        const float u = t / MoveTime;
        const float k = u * u * (3 - 2 * u);  // eased at both ends
        camera->transform().SetPosition(from + (centre - from) * k);
        camera->orthographicSize = fromSize + (size - fromSize) * k;
        co_await engine::NextFrame();
        camera = engine::Camera::main();
        if (!camera) co_return;
    }
    camera->transform().SetPosition(centre);
    camera->orthographicSize = size;
}
