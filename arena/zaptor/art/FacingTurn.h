#pragma once
// How turret parts drawn pointing along local +x are turned to a facing in our flat view: Right as
// drawn, Left mirrored in x, Up turned +90 degrees and Down -90 about the view axis.
//
// A turn of 180 degrees about y together with an x scale of -1 leaves the drawing unmirrored, and
// the same turn with an x scale of 1 mirrors it; seen from above only the turn about the view axis
// and the mirror show, so the parts take those two directly and keep their depth the right way up.

#include "core/Direction.h"
#include "engine/Transform.h"

struct FacingTurn {
    FacingTurn() = delete;

    static float Degrees(Direction dir) {
        switch (dir) {
            case Direction::Up:
                return 90;
            case Direction::Down:
                return -90;
            default:
                return 0;
        }
    }
    static float MirrorX(Direction dir) { return dir == Direction::Left ? -1.0f : 1.0f; }

    // Sets the part's x mirror (keeping the size of its scale) and its turn.
    static void Apply(engine::Transform& part, Direction dir) {
        engine::Vector3 scale = part.localScale();
        scale.x = MirrorX(dir) * (scale.x < 0 ? -scale.x : scale.x);
        part.SetLocalScale(scale);
        part.SetLocalEulerAngles({0, 0, Degrees(dir)});
    }
};
