/*
 * Fits one volume's object to its rectangle. Init sets the transform first, because ScaleBorder
 * reads the resulting scale, then registers the rectangle and its corners.
 */
#include "maps/Volume.h"

#include "maps/VolumesManager.h"

void Volume::Init(const MapVolumeData& data) {
    engine::Transform& t = transform();
    data.Vol.SetTransFormToThis(t);
    engine::Vector3 position = t.position();
    t.SetPosition({position.x, position.y, Depth});
    SortOutTextures({static_cast<float>(data.Vol.Size.x), static_cast<float>(data.Vol.Size.y), 0});
    if (VolumesManager* manager = VolumesManager::Instance.get()) manager->AddVolume(data.Vol);
    ScaleBorder();
    if (_Corners) _Corners->AddCornersToCamManager();
}

void Volume::SortOutTextures(const engine::Vector3& size) {
    if (Mren) {
        Mren->material.SetFloat(TextureScaleX, size.x);
        Mren->material.SetFloat(TextureScaleY, size.y);
    }
    if (Border) Border->sortingLayerName = "BG";
}

void Volume::ScaleBorder() {
    if (!BorderParent) return;
    const engine::Vector3 size = transform().localScale();
    // A zero side would divide by zero below, so the border keeps its scale.
    if (size.x == 0 || size.y == 0) return;
    engine::Transform& border = BorderParent->transform();
    const engine::Vector3 scale = border.localScale();
    // At width 15 the factor is 1; at width 30 it is 15 / 30 * 0.02095 + 0.97905, about 0.9895.
    border.SetLocalScale({scale.x * (XorigScale / size.x * XborderRatio + XtheRest),
                          scale.y * (YorigScale / size.y * YborderRatio + YtheRest), scale.z});
}
