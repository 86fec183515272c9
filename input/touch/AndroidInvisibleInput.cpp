/*
 * Follows one steering finger from frame to frame and turns its offset from a movable origin into
 * steps, turns or a free vector. UpdateTouch retires a finished finger, looks for a new one, then
 * passes the finger's world position to StepMode or FreeMode. Both end in DragOrigin, which moves
 * moveTouchStart for the next frame. The drawn stick is optional: each use of Visuals copes with
 * its absence.
 */
#include "input/touch/AndroidInvisibleInput.h"

#include <algorithm>
#include <cmath>

#include "core/Constants.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "core/Tools.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "input/touch/TouchTools.h"
#include "input/touch/UICamera.h"

using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

namespace {

bool Over(const engine::Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

const engine::Touch* FindFinger(int fingerId) {
    for (const engine::Touch& touch : engine::Input::touches())
        if (touch.fingerId == fingerId) return &touch;
    return nullptr;
}

// Takes the template name from Refs when it has prefabs, otherwise the default of a freshly built
// Prefabs.
std::string StickTemplate() {
    return Refs::Ref && Refs::Ref->_Prefabs ? Refs::Ref->_Prefabs->VirtualJoystick : Prefabs().VirtualJoystick;
}

}  // namespace

Vector2 AndroidInvisibleInput::UpdateTouchStatic(ControlScheme& scheme, bool free) {
    AndroidInvisibleInput* stick = Instance.get();
    return stick ? stick->UpdateTouch(scheme, free) : Vector2{};
}

Vector2 AndroidInvisibleInput::UpdateTouch(ControlScheme& scheme, bool free) {
    if (TouchTools::HaveTheyTappedRightHandSide()) scheme.ActionPressed();
    // Ending comes before starting, so that a finger landing in the same frame as the old one
    // lifts can take over at once.
    EndMoveTouchWhenOver();
    if (!activeMoveTouch) StartMoveTouch();
    const std::optional<Vector3> finger = MoveFinger();
    if (free) return finger ? FreeMode(*finger) : Vector2{};
    if (finger) StepMode(scheme, *finger);
    return {};
}

void AndroidInvisibleInput::EndMoveTouchWhenOver() {
    if (!activeMoveTouch) return;
    const engine::Touch* touch = FindFinger(*activeMoveTouch);
    // A finger missing from this frame's touches counts as lifted too; otherwise a missed end
    // would leave the stick held for good.
    if (touch && !Over(*touch)) return;
    activeMoveTouch.reset();
    if (TouchJoyVisuals* visuals = Visuals.get()) engine::Destroy(visuals->gameObject());
    Visuals = nullptr;
}

void AndroidInvisibleInput::StartMoveTouch() {
    for (const engine::Touch& touch : engine::Input::touches()) {
        // Only a touch in its first frame qualifies, so a finger that slides over from the right
        // half does not start to steer.
        if (touch.phase != TouchPhase::Began || TouchTools::isThisOnLeftOrRight(touch.position) != LeftRight::Left)
            continue;
        const std::optional<Vector3> world = UICamera::ScreenToWorld(touch.position);
        if (!world) return;
        activeMoveTouch = touch.fingerId;
        moveTouchStart = *world;
        if (auto* visuals = engine::Instantiate<TouchJoyVisuals>(StickTemplate())) {
            visuals->Init(moveTouchStart);
            Visuals = visuals;
        }
        return;
    }
}

std::optional<Vector3> AndroidInvisibleInput::MoveFinger() const {
    if (!activeMoveTouch) return std::nullopt;
    const engine::Touch* touch = FindFinger(*activeMoveTouch);
    if (!touch) return std::nullopt;
    return UICamera::ScreenToWorld(touch->position);
}

void AndroidInvisibleInput::StepMode(ControlScheme& scheme, Vector3 finger) {
    if (TouchJoyVisuals* visuals = Visuals.get()) visuals->UpdateJoy(finger);
    const Vector2 d{finger.x - moveTouchStart.x, finger.y - moveTouchStart.y};
    const Direction dir = Tools::WhichDirIsVec2Going(d.x, d.y);
    // Measured along the chosen axis only: for an offset of (3, 4) read as Up this is 4, not the
    // full length 5.
    const float distance = dir == Direction::Up || dir == Direction::Down ? std::abs(d.y) : std::abs(d.x);
    const float move = Constants::GetControlFloat(ControlPrefs::TouchMoveThreshold);
    // The larger threshold is tested first. With, say, 1 to move and 0.3 to turn, a distance of
    // 1.2 steps and 0.5 only turns; the turn threshold must be the smaller, or turning never
    // happens.
    if (distance > move)
        scheme.AxisOneStick(dir);
    else if (distance > Constants::GetControlFloat(ControlPrefs::TouchTurnThreshold))
        scheme.SmallAxis(dir);
    DragOrigin(d, move);
}

Vector2 AndroidInvisibleInput::FreeMode(Vector3 finger) {
    if (TouchJoyVisuals* visuals = Visuals.get()) visuals->UpdateJoy(finger);
    const Vector2 d{finger.x - moveTouchStart.x, finger.y - moveTouchStart.y};
    // The drag affects the next frame; the offset returned is the one measured before it, and may
    // be longer than the limit.
    DragOrigin(d, Constants::GetControlFloat(ControlPrefs::FreeMaxMoveTouch));
    return d;
}

void AndroidInvisibleInput::DragOrigin(Vector2 d, float maxDistance) {
    const float length = d.magnitude();
    // The zero test protects the division below when maxDistance is 0.
    if (length < maxDistance || length == 0) return;
    TouchJoyVisuals* visuals = Visuals.get();
    const Vector3 finger = visuals ? visuals->Finger() : moveTouchStart + Vector3{d.x, d.y, 0};
    const Vector3 from = visuals ? visuals->Origin() : moveTouchStart;
    const Vector2 unit = d / length;
    // The target lies 1.05 times the limit behind the finger. With a limit of 1 and the finger 3
    // to the right of the origin, it is at 1.95; the 1.05 left is still over the limit, so a
    // straight push keeps stepping after the drag.
    const Vector3 target{finger.x - 1.05f * maxDistance * unit.x, finger.y - 1.05f * maxDistance * unit.y, 0};
    const MinMaxCurrentDefault& speed = Constants::GetAllControlFloats()[ControlPrefs::InvisibleOriginDragSpeed];
    Vector3 origin = from;
    // At its maximum the speed means an instant jump, and at its minimum the origin stays put.
    if (speed.Current >= speed.Max) {
        origin = target;
    } else if (speed.Current > speed.Min) {
        const Vector3 towards = target - from;
        const float step = speed.Current * engine::Time::deltaTime();
        const float gap = towards.magnitude();
        // A speed of 5 over 0.02 seconds is a step of 0.1, a quarter of a gap of 0.4. Testing the
        // gap first prevents overshoot and a division by a zero gap.
        origin = gap <= step ? target : from + towards * (step / gap);
    }
    moveTouchStart = origin;
    if (visuals) visuals->MoveOrigin(origin);
}

void AndroidInvisibleInput::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
    if (TouchJoyVisuals* visuals = Visuals.get()) engine::Destroy(visuals->gameObject());
}
