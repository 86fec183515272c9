/*
 * Sends both kinds of save through one path: check the name, build the contents, write them, then
 * report the outcome once. The contents are built inside the guarded step, so an error while
 * making them counts as a failed save, like a failed write.
 */
#include "maps/SaveFiles.h"

#include <exception>

#include "engine/Files.h"
#include "engine/Log.h"
#include "maps/MapPreviewImage.h"

namespace {

// The callback is optional, and calling an empty std::function would throw.
void Report(bool saved, const SaveFileResults& callback) {
    if (callback) callback(saved);
}

// Checks the name, builds the contents and writes them; every failure is logged and gives false.
bool Write(const std::string& filepath, const std::string& filename,
           const std::function<bool(const std::string& path)>& write) {
    // Checked before the name is joined to the folder, so a refused name never becomes a path.
    if (!engine::Files::IsSafeFileName(filename)) {
        engine::Log::Error("Saving file FAILED: " + filename + " (not a safe file name)");
        return false;
    }
    try {
        // The file helpers create the folder and log their own failures.
        return write(engine::Files::Join(filepath, filename));
    } catch (const std::exception& e) {
        engine::Log::Error("Saving file FAILED: " + filename + " (" + e.what() + ")");
    } catch (...) {
        engine::Log::Error("Saving file FAILED: " + filename);
    }
    return false;
}

}  // namespace

void SaveFiles::SaveFile(const std::string& filepath, const std::string& filename,
                         const ByteArray& thingToSave, const SaveFileResults& callback) {
    bool saved = Write(filepath, filename, [&](const std::string& path) {
        return engine::Files::WriteAllBytes(path, MapPreviewImage::ByteArrayFile(thingToSave));
    });
    // Runs after Write has returned, so an exception from the callback is not logged as a failed
    // save.
    Report(saved, callback);
}

void SaveFiles::WriteJsonLine(const std::string& filepath, const std::string& filename,
                              const std::function<std::string()>& makeText, const SaveFileResults& callback) {
    bool saved = Write(filepath, filename, [&](const std::string& path) {
        return engine::Files::WriteAllText(path, makeText() + "\n");
    });
    Report(saved, callback);
}
