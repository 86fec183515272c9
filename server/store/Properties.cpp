#include "server/store/Properties.h"

#include <array>
#include <limits>

namespace server {
namespace {

enum class FieldType { Integer, Text };

struct PropertyShape {
    std::string_view Name;
    std::string_view Field;  // the one field the game reads
    FieldType Type;
};

constexpr std::array<PropertyShape, 3> shapes = {{
    {"currentgameversion", "currentgameversion", FieldType::Integer},
    {"newsfeed", "message", FieldType::Text},
    {"featurelist", "list", FieldType::Text},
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
    const std::string field(shape->Field);
    auto found = value.find(field);
    if (found == value.end()) return "the value needs the field \"" + field + "\"";
    if (shape->Type == FieldType::Text) {
        return found->is_string() ? "" : "\"" + field + "\" must be a string";
    }
    // The game reads a whole number in the range of an int.
    bool inRange = found->is_number_integer() &&
                   (found->is_number_unsigned() ? found->get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                                : found->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                      found->get<std::int64_t>() <= std::numeric_limits<int>::max());
    return inRange ? "" : "\"" + field + "\" must be a whole number";
}

}  // namespace server
