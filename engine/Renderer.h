#pragma once
// Renderers: components holding what the render backend draws, as plain data that tests can
// read. The art is procedural: the backend draws sprites and meshes from their names.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Mathf.h"

namespace engine {

// What every renderer has: its sorting layer and its order within it (higher draws later).
class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

// Named shader properties ("_Color0", "_Color1", "_Float0", "_fade"...). Each renderer holds its
// own copy, so tinting one block never tints another.
class Material {
public:
    Material() = default;
    explicit Material(std::string shader) : shader(std::move(shader)) {}

    std::string shader;

    void SetColor(std::string_view name, const Color& value);
    // Transparent black when the property was never set.
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

private:
    // Looked up by name on every set and read, so a name's first eight characters (the whole of
    // every name in use) are compared as one number; longer names also compare their text.
    struct Property {
        std::string name;
        std::uint64_t key = 0;
        Color color;
        float number = 0;

        bool Is(std::string_view other, std::uint64_t otherKey) const;
    };
    static std::uint64_t KeyOf(std::string_view name);
    Property& Slot(std::string_view name);
    const Property* Find(std::string_view name) const;
    std::vector<Property> properties_;
};

class SpriteRenderer : public Renderer {
public:
    std::string sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
};

class MeshRenderer : public Renderer {
public:
    std::string mesh;
    Material material;
};

}  // namespace engine
