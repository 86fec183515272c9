#pragma once
// The operator's properties: the names the game asks for and the shape it reads each one in. A
// value of the wrong shape would be stored and served, and the game would then ignore it (a
// version given as a string never opens the version gate), so it is refused when set.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace server {

bool IsKnownProperty(std::string_view name);

// Empty when `value` suits property `name`; otherwise why not.
std::string PropertyValueProblem(std::string_view name, const nlohmann::json& value);

}  // namespace server
