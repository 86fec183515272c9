#include "engine/Renderer.h"

namespace engine {

const Material::Property* Material::Find(std::string_view name) const {
    for (const Property& p : properties_)
        if (p.name == name) return &p;
    return nullptr;
}

Material::Property& Material::Slot(std::string_view name) {
    for (Property& p : properties_)
        if (p.name == name) return p;
    properties_.push_back({std::string(name), {}, 0});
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
