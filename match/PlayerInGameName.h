#pragma once
// The name label under a character. It rescales with the camera's zoom so that it keeps its size
// on screen.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/RendererFigures.h"

class Player;

class PlayerInGameName : public engine::Component {
public:
    static constexpr int MaxNameLength = 16;
    static constexpr float ReferenceCamSize = 6.133f;

    engine::Handle<engine::TextMesh> Name;
    float lastcamsize = ReferenceCamSize;
    engine::Vector3 startingScale{1, 1, 1};

    // Shows the player's name, cut to 16 characters, in the highlight of the player's palette.
    void Init(const Player& playa);

protected:
    void Awake() override { startingScale = transform().localScale(); }
    void Update() override;
};
