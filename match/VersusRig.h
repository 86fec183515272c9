#pragma once
// The win/lose screen's versus animation: the bones of a skeletal figure swing from where they
// start to where they rest as the screen opens, and every frame the screen's pieces (characters,
// scores, the beam) are pinned to their bones. Their resting places are the screen's own layout,
// so a world that draws nothing leaves the pieces where the screen put them.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/RendererFigures.h"

class VersusRig : public engine::Component {
public:
    static constexpr bool kVisualOnly = true;  // only the drawing reads the pinned placements
    static constexpr float EntryTime = 0.35f;  // scaled seconds from the start pose to the rest

    // A bone's placement in the figure: its rotation is the pinned thing's turn plus 90 degrees.
    struct Pose {
        engine::Vector2 position;
        float rotation = 90;
        engine::Vector2 scale = engine::Vector2::one();
    };
    struct BoneMove {
        std::string Bone;
        Pose From, To;
    };
    struct Pin {
        engine::Handle<engine::GameObject> Thing;
        std::string Bone;
        bool Position = true;
        bool Rotate = false;
        bool Scale = false;
    };

    engine::Handle<engine::SkeletonFigure> Figure;
    std::vector<BoneMove> Moves;
    std::vector<Pin> Pins;
    float elapsed = 0;

    // A figure under parent that only carries the bones: it draws nothing of its own.
    static VersusRig& AddTo(engine::GameObject& parent);
    // The bone swings from from to to; the thing follows it.
    void PinTo(engine::GameObject& thing, const std::string& bone, const Pose& from, const Pose& to, bool rotate,
               bool scale);

protected:
    void LateUpdate() override;
};
