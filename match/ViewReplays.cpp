#include "match/ViewReplays.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "match/ReplayFilePaths.h"

std::vector<std::shared_ptr<MatchRecording>> ViewReplays::GetSavedMatchRecordings() {
    std::vector<std::shared_ptr<MatchRecording>> recordings;
    for (const std::string& path :
         engine::Files::ListFiles(ReplayFilePaths::GetFilePath(), ReplayFilePaths::rectype))
        if (auto recording = DeserializeJson(path)) recordings.push_back(std::move(recording));
    return recordings;
}

std::shared_ptr<MatchRecording> ViewReplays::DeserializeJson(const std::string& filepath) {
    const std::string what = filepath + " Playback deserialize failed!!";
    // Only a regular file within the cap is read (the reader logs why another is not).
    const std::optional<std::string> text = engine::Files::ReadAllText(filepath, MaxReplayFileBytes);
    if (!text) {
        engine::Log::Error(what + " the file could not be read");
        return nullptr;
    }
    auto recording = std::make_shared<MatchRecording>();
    if (!engine::FromJsonText(*text, *recording, what)) return nullptr;
    recording->DeSerialize();
    recording->FilePath = filepath;
    return recording;
}
