#pragma once
// The maps the editor can open: the built-in maps (with the loader's defaults, as they are
// played), the resource maps and the custom maps of the device. Custom map files go through the
// same bounded readers as the loader; one that cannot be read is listed as broken.

#include <memory>
#include <string>
#include <vector>

class MapData;

struct EditorMaps {
    EditorMaps() = delete;

    struct Listed {
        std::string name;
        std::shared_ptr<MapData> map;  // null for a broken custom map
        bool custom = false;
    };

    static std::vector<Listed> All();
    // The built-in map of that type name ("Arena"), the resource map or the custom map of that
    // name; null when there is none or it cannot be read.
    static std::shared_ptr<MapData> Named(const std::string& name);
    // The built-in map types' records, by their command-line names.
    static std::vector<Listed> BuiltIn();
    static std::vector<Listed> Custom();
};
