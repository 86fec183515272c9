#pragma once
// A playable-area volume in the editor, and the base of the two zone kinds: an area of cells whose
// element object is scaled to the area's size and centred on it, with a move handle in the middle
// and four corner handles that resize it.

#include "editor/MapMakerElement.h"
#include "maps/MapVolumeData.h"

class Volume;

class MapMakerVolume : public MapMakerElement {
public:
    engine::Handle<DragHandle> TopLeft, TopRight, BottomLeft, BottomRight;
    engine::Handle<Volume> TheRealVolume;  // absent in the zone kinds
    bool DontShiftOnStart = false;

    // The cells covered: lowest cell = position - scale / 2 + 0.5, size = scale, rounded.
    CoordRect Area() const;
    CoordRect HitArea() const override { return Area(); }

    void StartUp() override;
    void Shift();
    void HandleMoving(DragHandle& h) override;
    void Resize(DragHandle& h);
    void EndMovementOthers() override { ReCentre(); }
    void SetHandles(const CoordRect& rect);
    void ReCentre();
    // The element object covers the rectangle; the look follows.
    void SetArea(const CoordRect& rect);
    void SetTransformAfterDeserialise(const MapVolumeData& data);
    void CopyFrom(const MapMakerElement& source) override;
    void Describe(engine::Json& out) const override;

    MapVolumeData GetVolumeData(Coord offset) const;
    void Deserialise(const MapVolumeData& data);

protected:
    // Redraws the look for the current area.
    virtual void AreaChanged();
};
