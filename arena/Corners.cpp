/*
 * Converts the local corners at the moment of the call, so a later move of the object is not
 * reflected.
 */
#include "arena/Corners.h"

#include "arena/CameraPoints.h"
#include "engine/Transform.h"

void Corners::AddCornersToCamManager() const {
    CameraPoints* camera = CameraPoints::Instance.get();
    if (!camera) return;
    for (const engine::Vector3& corner : TheCorners) camera->AddPoint(transform().TransformPoint(corner));
}
