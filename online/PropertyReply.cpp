/*
 * Looks a key up in a reply's property data and hands the value out only when its JSON type
 * matches the one asked for, with no conversion between types.
 */
#include "online/PropertyReply.h"

#include <limits>

namespace {

// Returns a pointer to the stored value, not a copy, so both readers copy the value out before
// they return.
const engine::Json* Value(const BackendReply& reply, const std::string& key) {
    if (reply.HasErrors()) return nullptr;
    const engine::Json* property = reply.Object("property");
    if (!property) return nullptr;
    const auto found = property->find(key);
    return found == property->end() ? nullptr : &*found;
}

}  // namespace

std::optional<int> PropertyReply::Int(const BackendReply& reply, const std::string& key) {
    const engine::Json* value = Value(reply, key);
    // A number written as 3.0 is a floating-point value in JSON terms and gives none.
    if (!value || !value->is_number_integer()) return std::nullopt;
    const long long v = value->get<long long>();
    // Tested before narrowing: 2147483648 gives none instead of wrapping to a negative number.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<std::string> PropertyReply::String(const BackendReply& reply, const std::string& key) {
    const engine::Json* value = Value(reply, key);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}
