#pragma once
// Writes map, preview and replay files. A write never throws: any failure, an unsafe file name
// included, is logged as "Saving file FAILED: " + file name and reported false to the callback.

#include <functional>
#include <string>

#include "engine/Json.h"
#include "maps/TaggedBinary.h"

using SaveFileResults = std::function<void(bool)>;

struct SaveFiles {
    SaveFiles() = delete;

    // Stores one byte array (a preview picture's pixels) in the tagged container as filepath/filename,
    // creating the folder when missing.
    static void SaveFile(const std::string& filepath, const std::string& filename,
                         const ByteArray& thingToSave, const SaveFileResults& callback = {});

    // Writes the record's one-line JSON and one line end as filepath/filename (maps, replays).
    template <class T>
    static void SaveFileJson(const std::string& filepath, const std::string& filename, const T& thingToSave,
                             const SaveFileResults& callback = {}) {
        WriteJsonLine(
            filepath, filename, [&thingToSave] { return engine::ToJsonText(thingToSave); }, callback);
    }

private:
    static void WriteJsonLine(const std::string& filepath, const std::string& filename,
                              const std::function<std::string()>& makeText, const SaveFileResults& callback);
};
