#pragma once
// Growing into view: ScaleUp grows its object from the scale it starts with to TargetScale times
// that over ScaleTime; ScaleAndRotate spins a score text up from nothing, turning it
// TimesToRotate times about the vertical axis over TransTime. Both use scaled time.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/Routine.h"
#include "engine/UIElements.h"

class ScaleUp : public engine::Component {
public:
    bool ScaleOnStart = false;
    float Delay = 0;
    float TargetScale = 1;
    float ScaleTime = 0.3f;

    void ScaleNow();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Grow();
    engine::RoutineRef grow_;
};

// Sits on the score text's own object.
class ScaleAndRotate : public engine::Component {
public:
    engine::Handle<engine::Text> _Text;
    float TransTime = 1.5f;
    int TimesToRotate = 3;
    float totaldegreesRotation = 0;
    engine::Vector3 normalScale;

    void Go(int score);

protected:
    void OnEnable() override;

private:
    engine::Routine Spin();
    engine::RoutineRef spin_;
};
