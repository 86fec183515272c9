#pragma once
// Reads the maps the game can offer: the resource maps that come with it (a list of names and one
// ".zvmap3" text per name) and the custom maps of the device (".zvmap" and ".zvmap3" files).
// A file or resource that cannot be read is logged and left out; the rest are still read.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "maps/MapData.h"

struct GetLocalSavedMaps {
    GetLocalSavedMaps() = delete;

    // The lines of the resource list "DefaultMaps/ListOfDefaultMaps", split at every "\n" and "\r",
    // empty pieces kept (so a list ending in a line end gives a last, empty name).
    static std::vector<std::string> GetListOfDefaultMapsFromResources();
    // For each extension in order (with its dot), the names without extension of the files directly
    // in the built-in or custom map folder; empty when the folder does not exist.
    static std::vector<std::string> GetFileNames(bool defalt, const std::vector<std::string>& fileExtension);
    // The resource maps, or the custom maps: legacy files first, then JSON files, each in name order.
    static std::vector<std::shared_ptr<MapData>> GetMaps(bool defalt);
    // For each listed name, the text resource "DefaultMaps/" + name; missing, empty, unreadable
    // resources and names that are no safe file names are left out.
    static std::vector<std::shared_ptr<MapData>> GetDefaultMapsFromResources();

    // A legacy binary map file, its bases repaired (CorrectBases); null when unreadable.
    static std::shared_ptr<MapData> Deserialize(const std::string& filepath);
    // A ".zvmap3" file; null when unreadable.
    static std::shared_ptr<MapData> DeserializeJson(const std::string& filepath);

    // Legacy bases whose NE is not valid (AJ false) take NE from E, or 15 without one.
    static void CorrectBases(MapData* map);

    // The text of a resource such as "DefaultMaps/ListOfDefaultMaps" (the file of that name with
    // ".txt" in the resources folder), or nothing.
    static std::optional<std::string> ResourceText(const std::string& resource);
};
