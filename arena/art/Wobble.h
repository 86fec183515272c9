#pragma once
// A pulse of an object's size: while enabled its local scale swings between its rest size and
// 1 + Magnitude times it with the scene's scaled time; switched off, it is back at its rest size.

#include "core/Constants.h"
#include "engine/Component.h"
#include "engine/Mathf.h"

class Wobble : public engine::Component {
public:
    static constexpr bool kVisualOnly = true;  // only the looks it scales read its swing
    float Magnitude = Constants::DefaultWobbleMagnitude;
    float Speed = Constants::DefaultWobbleSpeed;  // a full swing every 2 / Speed seconds

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Vector3 OrigScale{1, 1, 1};
};
