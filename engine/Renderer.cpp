/*
 * Keeps a material's named colours and numbers in one list that is searched from the front.
 * Setters go through Slot, which appends a missing entry; getters go through Find, which never
 * adds one, so they fall back to a default.
 */
#include "engine/Renderer.h"

#include <cstddef>

namespace engine {

// The first character lands in the lowest byte: "ab" gives 0x6261.
std::uint64_t Material::KeyOf(std::string_view name) {
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < name.size() && i < 8; ++i)
        key |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
    return key;
}

// Sizes must match too, because a short name and the same name with trailing zero bytes share a
// key.
bool Material::Property::Is(std::string_view other, std::uint64_t otherKey) const {
    return key == otherKey && name.size() == other.size() && (other.size() <= 8 || name == other);
}

const Material::Property* Material::Find(std::string_view name) const {
    const std::uint64_t key = KeyOf(name);
    for (const Property& p : properties_)
        if (p.Is(name, key)) return &p;
    return nullptr;
}

// The reference lasts only until the next new property, which may reallocate the list.
Material::Property& Material::Slot(std::string_view name) {
    const std::uint64_t key = KeyOf(name);
    for (Property& p : properties_)
        if (p.Is(name, key)) return p;
    properties_.push_back({std::string(name), key, {}, 0});
    return properties_.back();
}

void Material::SetColor(std::string_view name, const Color& value) {
    Slot(name).color = value;
}
void Material::SetFloat(std::string_view name, float value) {
    Slot(name).number = value;
}

Color Material::GetColor(std::string_view name) const {
    const Property* p = Find(name);
    return p ? p->color : Color();
}

float Material::GetFloat(std::string_view name) const {
    const Property* p = Find(name);
    return p ? p->number : 0.0f;
}

bool Material::HasProperty(std::string_view name) const {
    return Find(name) != nullptr;
}

}  // namespace engine
