#pragma once
// One tool button of the palette: pressing it chooses its tool, empties the selection and lights
// its outline green (the others go black).

#include <array>
#include <optional>
#include <string>

#include "core/services/EditorServices.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Image;
}

class MapEditorIcon : public engine::Component {
public:
    // The pictures of the tools that have one, by GetImage's index.
    std::array<std::string, 7> ButtonImages{};
    engine::Handle<engine::Image> OutlineBG;
    engine::Handle<engine::Image> ButtonImage;
    MapEditorToolMode WhatAmIButtonFor = MapEditorToolMode::Select;

    // Volume 0, Base 1, Pipe 2, PowerNode 3, Block 4, SpawnZone 5, ExclusionZone 6; none for the rest.
    std::optional<std::size_t> GetImage() const;
    void IAmPressed();
    void Select();
    void DeSelect();
    bool IsLit() const;

protected:
    void Start() override;
};
