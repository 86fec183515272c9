#pragma once
// A one-shot flash: its sprite grows from StartScale to EndScale and fades out over Seconds.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"

class FlashFade : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> Sprite;
    float StartScale = 0.6f;
    float EndScale = 1.8f;
    float Seconds = 0.35f;

    // 0 at the start, 1 once the flash is over.
    float Progress() const { return Seconds > 0 ? elapsed_ / Seconds : 1.0f; }

protected:
    void Start() override;
    void Update() override;

private:
    void Apply();
    float elapsed_ = 0;
    float alpha_ = 1;
};
