/*
 * Keeps small text files readable and writable by their owner alone, on top of the engine's file
 * functions.
 */
#include "online/OwnerOnlyFile.h"

#include <sys/stat.h>

#include "engine/Files.h"

bool OwnerOnlyFile::Write(const std::string& path, const std::string& text) {
    return engine::Files::WriteAllText(path, text, {.ownerOnly = true});
}

std::optional<std::string> OwnerOnlyFile::Read(const std::string& path) {
    // A missing file ends here, before the mode change.
    if (!engine::Files::Exists(path)) return std::nullopt;
    ::chmod(path.c_str(), 0600);
    return engine::Files::ReadAllText(path);
}
