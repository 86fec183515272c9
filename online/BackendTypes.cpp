/*
 * Finds nested objects in a reply without throwing, and builds error replies for requests that
 * fail locally.
 */
#include "online/BackendTypes.h"

const engine::Json* BackendReply::Object(const std::string& key) const {
    if (!Data.is_object()) return nullptr;
    const auto found = Data.find(key);
    // The pointer leads into Data, so it is valid only while this reply lives unchanged.
    return found != Data.end() && found->is_object() ? &*found : nullptr;
}

BackendReply BackendReply::Failed(const std::string& why) {
    BackendReply reply;
    reply.Errors = engine::Json::object({{"error", why}});
    return reply;
}
