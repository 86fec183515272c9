#pragma once
// The object showing one playable-area rectangle: a floor whose texture tiles once per cell, with
// a border drawn round it, sized and placed from the map's record and registered as playable.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"
#include "maps/Corners.h"
#include "maps/MapVolumeData.h"

class Volume : public engine::Component {
public:
    // The border art is drawn for a 15 x 11 volume; these keep its width on other sizes.
    static constexpr float XorigScale = 15.0f;
    static constexpr float YorigScale = 11.0f;
    static constexpr float XborderRatio = 0.020950293f;
    static constexpr float XtheRest = 0.97904968f;
    static constexpr float YborderRatio = 0.030885110f;
    static constexpr float YtheRest = 0.96911490f;
    static constexpr float Depth = 5.5f;
    // The floor material's texture scale, per axis.
    static constexpr const char* TextureScaleX = "_MainTex_ScaleX";
    static constexpr const char* TextureScaleY = "_MainTex_ScaleY";

    engine::Handle<engine::MeshRenderer> Mren;
    engine::Handle<engine::MeshRenderer> Border;
    engine::Handle<engine::GameObject> BorderParent;
    engine::Handle<Corners> _Corners;

    // Fits the object to the rectangle, registers it with the volumes manager (when the scene has
    // one) and adds its corners to the camera framing.
    void Init(const MapVolumeData& data);
    // The floor texture repeats size.x by size.y times; the border draws on the "BG" layer.
    void SortOutTextures(const engine::Vector3& size);
    // Rescales the border for the current size. It multiplies, so it runs once per object.
    void ScaleBorder();
};
