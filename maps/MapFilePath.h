#pragma once
// Where map files and their previews live, and their extensions. Built-in maps lie in the read-only
// application data; custom maps in the persistent data folder, or, in the exhibition build, in the
// writable stand-in for the application data.

#include <string>

struct MapFilePath {
    MapFilePath() = delete;

    static inline const std::string mapfiletype = ".zvmap";        // legacy binary map
    static inline const std::string newmapfiletype = ".zvmap3";    // JSON map record
    static inline const std::string previewImagetype = ".zvmap2";  // preview picture

    // The built-in (defalt) or custom map folder, or its preview folder (images). json has no effect.
    static std::string GetFilePath(bool defalt, bool images, bool json = true);
};
