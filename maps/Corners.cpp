/*
 * Converts each local corner to a world point and gives it to the current CameraFraming.
 */
#include "maps/Corners.h"

#include "engine/Transform.h"
#include "maps/CameraFraming.h"

void Corners::AddCornersToCamManager() const {
    CameraFraming* framing = CameraFraming::Instance.get();
    if (!framing) return;
    for (const engine::Vector3& corner : TheCorners) framing->AddPoint(transform().TransformPoint(corner));
}
