/*
 * Keeps run-time pictures in one map by name, numbering accepted ones from a counter shared by all
 * names.
 */
#include "engine/Pictures.h"

#include <map>

namespace engine {

namespace {

std::map<std::string, StoredPicture, std::less<>>& Store() {
    static std::map<std::string, StoredPicture, std::less<>> store;
    return store;
}

std::uint64_t nextVersion = 1;

}  // namespace

bool Pictures::Put(const std::string& name, StoredPicture picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height))
        return false;
    // Never reset, so a name removed and stored again still gets a higher version than before.
    picture.version = nextVersion++;
    Store()[name] = std::move(picture);
    return true;
}

// The pointer leads into the map: a later Put of that name changes what it shows, and Remove ends
// its life.
const StoredPicture* Pictures::Find(std::string_view name) {
    const auto found = Store().find(name);
    return found == Store().end() ? nullptr : &found->second;
}

void Pictures::Remove(std::string_view name) {
    if (const auto found = Store().find(name); found != Store().end()) Store().erase(found);
}

}  // namespace engine
