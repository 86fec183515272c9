#pragma once
// Short marks where the right half of the touch screen was tapped, in the local player's
// highlight colour. Each mark fades and removes itself (TapMark).

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"

class TapFeedBackCanvas : public engine::Component {
public:
    inline static engine::Handle<TapFeedBackCanvas> Instance;

    // The template of one mark (an image with a TapMark).
    std::string Feedback = "TapFeedback";

    // A mark at that screen position under the canvas; nothing without a canvas.
    static void ShowFeedBack(engine::Vector2 screenPos);

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override;
};

// Grows a little and fades out over Lifetime seconds of game time, then destroys its object.
class TapMark : public engine::Component {
public:
    float Lifetime = 0.4f;
    float GrowBy = 0.5f;  // the share of its size it gains by the end

protected:
    void Start() override;
    void Update() override;

private:
    float age_ = 0;
    float startAlpha_ = 1;
    engine::Vector3 startScale_{1, 1, 1};
};
