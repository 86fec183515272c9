/*
 * Turns the barrel along with the block: the base class takes the facing first, then the barrel
 * gets a local z angle, 0 for up.
 */
#include "arena/art/TurretBlockArt.h"

float TurretBlockArt::BarrelAngle(Direction dir) {
    switch (dir) {
        case Direction::Down:
            return 180;
        case Direction::Left:
            return 90;
        case Direction::Right:
            return -90;
        default:
            return 0;
    }
}

void TurretBlockArt::SetFacing(Direction dir) {
    BlockArt::SetFacing(dir);
    if (engine::GameObject* barrel = Barrel.get())
        barrel->transform().SetLocalEulerAngles({0, 0, BarrelAngle(dir)});
}
