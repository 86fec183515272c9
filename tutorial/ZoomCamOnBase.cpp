/*
 * Moves the main camera between the base view and the arena view by changing its position and
 * orthographic size together. Start records the arena view, ZoomOnBase and ZoomNormal choose the
 * goal, and Glide does the moving over several frames. ZoomNormal relies on what Start recorded,
 * so it must not be called earlier.
 */
#include "tutorial/ZoomCamOnBase.h"

#include "arena/BaseManager.h"
#include "arena/Infrastructure.h"
#include "engine/Log.h"
#include "engine/Time.h"

void ZoomCamOnBase::Start() {
    // The arena set-up has framed the map by now.
    if (const engine::Camera* camera = engine::Camera::main()) {
        origCamPos = camera->transform().position();
        origCamSize = camera->orthographicSize;
    }
}

engine::GameObject* ZoomCamOnBase::LookAt() {
    // The base found is kept for later calls; while none is found, each call searches again.
    if (!BaseCamPos && BaseManager::Instance)
        if (Infrastructure* base = BaseManager::Instance->GetABaseOfThisTeam(1)) BaseCamPos = base->gameObject();
    return BaseCamPos.get();
}

void ZoomCamOnBase::ZoomOnBase() {
    const engine::GameObject* target = LookAt();
    if (!target) {
        engine::Log::Warning("The camera has no base to zoom onto");
        return;
    }
    StartRoutine(Glide(target->transform().position(), baseCamSize));
}

void ZoomCamOnBase::ZoomNormal() { StartRoutine(Glide(origCamPos, origCamSize)); }

engine::Routine ZoomCamOnBase::Glide(engine::Vector3 goal, float goalSize) {
    // Held by handle because the camera may be destroyed between frames, which the test after each
    // wait detects.
    const engine::Handle<engine::Camera> camera = engine::Camera::main();
    if (!camera) co_return;
    goal.z = origCamPos.z;
    const engine::Vector3 start = camera->transform().position();
    const float startSize = camera->orthographicSize;
    for (float e = 0; e < zoomTime; e += engine::Time::deltaTime()) {
        // Halfway, at 0.35 s, t is 0.5, and a size going from 5 to 2.54 stands at 3.77.
        const float t = e / zoomTime;
        engine::Transform& at = camera->transform();
        at.SetPosition({engine::Mathf::Lerp(start.x, goal.x, t), engine::Mathf::Lerp(start.y, goal.y, t),
                        at.position().z});
        camera->orthographicSize = engine::Mathf::Lerp(startSize, goalSize, t);
        co_await engine::NextFrame();
        if (!camera) co_return;
    }
    engine::Transform& at = camera->transform();
    // The loop stops before t reaches 1, so the exact goal is written here.
    at.SetPosition({goal.x, goal.y, at.position().z});
    camera->orthographicSize = goalSize;
}
