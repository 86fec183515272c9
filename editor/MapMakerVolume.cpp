/*
 * Turns drags on the corner and centre handles into an area of whole cells. The area has no field
 * of its own: Area derives it from the element object's position and scale, and SetArea writes it
 * back, so both must keep the same half-cell convention. A corner drag runs Resize, SetArea and
 * ReCentre; loading runs SetArea, SetHandles and ReCentre. ReCentre has to follow because SetArea
 * moves the element object and leaves its root behind.
 */
#include "editor/MapMakerVolume.h"

#include "editor/DragHandle.h"
#include "editor/EditorPointer.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "maps/Volume.h"

namespace {

namespace Mathf = engine::Mathf;

float Rounded(float v) {
    return static_cast<float>(Mathf::RoundToInt(v));
}

// Whole coordinates lie in the middle of a cell, hence the - 0.5. An area from x = 2 with width 4
// spans 1.5 to 5.5 and gets its centre at 2 + 2 - 0.5 = 3.5; with width 3 the centre is the whole
// number 3.
engine::Vector3 CentreOf(const CoordRect& rect, float z) {
    return {static_cast<float>(rect.Position.x) + static_cast<float>(rect.Size.x) / 2 - 0.5f,
            static_cast<float>(rect.Position.y) + static_cast<float>(rect.Size.y) / 2 - 0.5f, z};
}

void PlaceKeepingZ(DragHandle* handle, float x, float y) {
    if (!handle) return;
    engine::Transform& t = handle->transform();
    t.SetPosition({x, y, t.position().z});
}

}  // namespace

CoordRect MapMakerVolume::Area() const {
    const engine::Transform& t = gameObject()->transform();
    const engine::Vector3 at = t.position();
    const engine::Vector3 scale = t.localScale();
    CoordRect rect;
    // This undoes CentreOf: a centre of 3.5 with scale 4 gives 3.5 - 2 + 0.5 = 2 again. Change the
    // two together, or an area drifts each time it is read and written back.
    rect.Position = {Mathf::RoundToInt(at.x - scale.x / 2 + 0.5f), Mathf::RoundToInt(at.y - scale.y / 2 + 0.5f)};
    rect.Size = {Mathf::RoundToInt(scale.x), Mathf::RoundToInt(scale.y)};  // a switched-off zone keeps 0
    return rect;
}

void MapMakerVolume::StartUp() {
    SetHandles(Area());
    AreaChanged();
    for (DragHandle* corner : {TopLeft.get(), TopRight.get(), BottomLeft.get(), BottomRight.get()})
        if (corner) corner->ParentElement = this;
    MapMakerElement::StartUp();
    // An area set from saved data already has its centre where its size needs it, so a second
    // shift would push it off its cells.
    if (!DontShiftOnStart) Shift();
}

// A centre on a whole cell fits odd sizes only. With width 4 at x = 5 the lowest cell would come
// out as 5 - 2 + 0.5 = 3.5; half a step moves the centre to 5.5 and the lowest cell to 4. Each
// axis is judged by itself.
void MapMakerVolume::Shift() {
    const engine::Vector3 scale = gameObject()->transform().localScale();
    engine::Vector3 at = Root().position();
    if (Mathf::RoundToInt(scale.x) % 2 == 0) at.x += 0.5f;
    if (Mathf::RoundToInt(scale.y) % 2 == 0) at.y += 0.5f;
    Root().SetPosition(at);
}

void MapMakerVolume::HandleMoving(DragHandle& h) {
    if (&h == TranslateHandle.get()) {
        MapMakerElement::HandleMoving(h);
    } else {
        Resize(h);
    }
}

// The corner opposite the held one stays put, and the two neighbours follow: followX shares the
// held corner's column and takes its x, followY shares its row and takes its y. The new area is
// then the bounds of the corners, so it does not matter if the held one is pulled past the
// opposite one.
void MapMakerVolume::Resize(DragHandle& h) {
    h.FollowPointer();
    const engine::Vector3 held = h.transform().position();
    DragHandle* followX = nullptr;
    DragHandle* followY = nullptr;
    if (&h == TopLeft.get()) followX = BottomLeft.get(), followY = TopRight.get();
    if (&h == TopRight.get()) followX = BottomRight.get(), followY = TopLeft.get();
    if (&h == BottomLeft.get()) followX = TopLeft.get(), followY = BottomRight.get();
    if (&h == BottomRight.get()) followX = TopRight.get(), followY = BottomLeft.get();
    if (followX) {
        const engine::Vector3 own = followX->transform().position();
        PlaceKeepingZ(followX, Rounded(held.x), Rounded(own.y));
    }
    if (followY) {
        const engine::Vector3 own = followY->transform().position();
        PlaceKeepingZ(followY, Rounded(own.x), Rounded(held.y));
    }
    std::vector<Coord> cells;
    for (DragHandle* corner : {TopLeft.get(), TopRight.get(), BottomLeft.get(), BottomRight.get()})
        if (corner) cells.emplace_back(corner->transform().position());
    if (cells.empty()) return;
    SetArea(CoordRect::BoundsFromMany(cells));
    ReCentre();
}

void MapMakerVolume::SetArea(const CoordRect& rect) {
    engine::Transform& t = gameObject()->transform();
    t.SetPosition(CentreOf(rect, t.position().z));
    t.SetLocalScale({static_cast<float>(rect.Size.x), static_cast<float>(rect.Size.y), 1});
    // Only the move handle is placed here. The corners are left to the caller: in Resize they
    // already define the rectangle, and after loading SetHandles places them.
    if (DragHandle* handle = TranslateHandle.get()) {
        const engine::Vector3 centre = CentreOf(rect, 0);
        PlaceKeepingZ(handle, centre.x, centre.y);
    }
    AreaChanged();
}

void MapMakerVolume::SetHandles(const CoordRect& rect) {
    const auto at = [](DragHandle* h, Coord cell) { PlaceKeepingZ(h, float(cell.x), float(cell.y)); };
    at(BottomLeft.get(), rect.MinCorner());
    at(TopRight.get(), rect.MaxCorner());
    at(TopLeft.get(), rect.TopLeftCorner());
    at(BottomRight.get(), rect.BottomRight());
    const engine::Vector3 centre = CentreOf(rect, 0);
    PlaceKeepingZ(TranslateHandle.get(), centre.x, centre.y);
}

void MapMakerVolume::ReCentre() {
    engine::Transform& root = Root();
    // The distance is taken before anything moves. Its z is cleared so that the root keeps its
    // depth.
    engine::Vector3 v = gameObject()->transform().position() - root.position();
    v.z = 0;
    // Children keep their world places while the root moves onto the element.
    std::vector<std::pair<engine::Transform*, engine::Vector3>> children;
    for (engine::Transform* child : root.children()) children.emplace_back(child, child->position());
    root.SetPosition(root.position() + v);
    for (auto& [child, world] : children) child->SetPosition(world);
}

void MapMakerVolume::SetTransformAfterDeserialise(const MapVolumeData& data) {
    SetArea(data.Vol);
    SetHandles(data.Vol);
    ReCentre();
    // Set so that a later StartUp leaves the loaded position alone.
    DontShiftOnStart = true;
}

// The source must be a volume or a kind derived from it, since the cast is unchecked. The scale is
// copied because it is the only place the size is kept.
void MapMakerVolume::CopyFrom(const MapMakerElement& source) {
    MapMakerElement::CopyFrom(source);
    const auto& volume = static_cast<const MapMakerVolume&>(source);
    DontShiftOnStart = volume.DontShiftOnStart;
    gameObject()->transform().SetLocalScale(volume.gameObject()->transform().localScale());
}

void MapMakerVolume::Describe(engine::Json& out) const {
    const CoordRect area = Area();
    out["size"] = {area.Size.x, area.Size.y};
    out["from"] = {area.Position.x, area.Position.y};
}

MapVolumeData MapMakerVolume::GetVolumeData(Coord offset) const {
    MapVolumeData data;
    data.Vol = Area();
    // Only the position is moved into the map's coordinates; the size does not depend on the
    // origin.
    data.Vol.Position = data.Vol.Position + offset;
    return data;
}

void MapMakerVolume::Deserialise(const MapVolumeData& data) {
    SetTransformAfterDeserialise(data);
}

void MapMakerVolume::AreaChanged() {
    if (Volume* live = TheRealVolume.get()) live->SortOutTextures(gameObject()->transform().localScale());
}
