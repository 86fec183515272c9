#pragma once
// The menus' preview picture of each map type: sprite names indexed by DefaultMapType value (0 to
// 9), set in the scene. Random and Custom share a picture.

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "maps/DefaultMapType.h"

class DefaultMapImages : public engine::Component {
public:
    inline static engine::Handle<DefaultMapImages> Instance;

    std::vector<std::string> Images;

    // Nothing without a pictures component or without a picture at that index.
    static std::optional<std::string> SpriteFromDefaultMap(DefaultMapType map);

protected:
    void Start() override { Instance = this; }
};
