#include "server/store/Properties.h"

#include <array>

#include "protocol/EventMessages.h"
#include "protocol/Fields.h"

namespace server {
namespace {

// The value read as the game reads the property's record: it must be well formed and hold the
// field the game takes from it (without it the game counts the property as not set).
template <class P>
std::string ProblemAs(const nlohmann::json& value) {
    std::string why;
    const std::optional<P> read = protocol::Read<P>(value, why);
    if (!read) return why;
    return protocol::Write(*read).empty() ? "the value lacks the field the game reads" : "";
}

struct PropertyShape {
    std::string_view Name;
    std::string (*Problem)(const nlohmann::json& value);
};

constexpr std::array<PropertyShape, 3> shapes = {{
    {protocol::CurrentGameVersion::Name, &ProblemAs<protocol::CurrentGameVersion>},
    {protocol::NewsFeedProperty::Name, &ProblemAs<protocol::NewsFeedProperty>},
    {protocol::FeatureListProperty::Name, &ProblemAs<protocol::FeatureListProperty>},
}};

const PropertyShape* ShapeOf(std::string_view name) {
    for (const PropertyShape& shape : shapes)
        if (shape.Name == name) return &shape;
    return nullptr;
}

}  // namespace

bool IsKnownProperty(std::string_view name) { return ShapeOf(name) != nullptr; }

std::string PropertyValueProblem(std::string_view name, const nlohmann::json& value) {
    const PropertyShape* shape = ShapeOf(name);
    if (!shape) return "unknown property " + std::string(name);
    if (!value.is_object()) return "the value must be a JSON object";
    return shape->Problem(value);
}

}  // namespace server
