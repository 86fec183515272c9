/*
 * Derives a replay's file name from its date text and picks the folder for replays.
 */
#include "match/ReplayFilePaths.h"

#include "core/Constants.h"
#include "engine/Files.h"

std::string ReplayFilePaths::GetFileName() {
    return FileNameFor(ReplayDates::Now());
}

std::string ReplayFilePaths::FileNameFor(LocalDateTime when) {
    std::string name = ReplayDates::GeneralText(when);
    for (char& c : name) {
        // A slash would split the name into folders, and Windows allows neither slashes nor colons
        // in file names. The digits stay as they are, so the date remains readable.
        if (c == '\\' || c == '/' || c == ' ') c = '_';
        if (c == ':') c = '.';
    }
    return name + rectype;
}

std::string ReplayFilePaths::GetFilePath() {
    const std::string root = Constants::DemoBuild ? engine::Files::ApplicationDataWritePath()
                                                  : engine::Files::PersistentDataPath();
    return engine::Files::Join(root, Constants::ReplaysDirectoryName);
}
