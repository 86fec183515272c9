#include "maps/Corners.h"

#include "maps/CameraFraming.h"

void Corners::AddCornersToCamManager() const {
    CameraFraming* framing = CameraFraming::Instance.get();
    if (!framing) return;
    for (const engine::Handle<engine::GameObject>& corner : TheCorners) {
        if (corner) framing->AddPoint(corner->transform().position());
    }
}
