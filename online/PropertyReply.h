#pragma once
// Reading a value out of a get-property reply's property data.

#include <optional>
#include <string>

#include "online/BackendTypes.h"

struct PropertyReply {
    PropertyReply() = delete;

    // None when the reply has errors, no property data or no value of that type under the key.
    static std::optional<int> Int(const BackendReply& reply, const std::string& key);
    static std::optional<std::string> String(const BackendReply& reply, const std::string& key);
};
