#include "match/ViewReplays.h"

#include <filesystem>
#include <system_error>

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
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(filepath, error);
    if (error || size > MaxReplayFileBytes) {
        engine::Log::Error(what + (error ? " " + error.message()
                                         : " larger than " + std::to_string(MaxReplayFileBytes) + " bytes"));
        return nullptr;
    }
    const std::optional<std::string> text = engine::Files::ReadAllText(filepath);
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
