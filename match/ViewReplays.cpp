#include "match/ViewReplays.h"

#include <algorithm>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/UIElements.h"
#include "engine/UISelectables.h"
#include "engine/World.h"
#include "match/ReplayFilePaths.h"
#include "match/ReplayMenuItem.h"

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

void ViewReplays::Start() {
    std::vector<std::shared_ptr<MatchRecording>> recordings = GetSavedMatchRecordings();
    std::stable_sort(recordings.begin(), recordings.end(),
                     [](const auto& a, const auto& b) { return a->DatePlayed > b->DatePlayed; });
    engine::GameObject* original = ReplayMenuItemOriginal.get();
    if (original && ContentParent) {
        for (std::size_t i = 0; i < recordings.size(); ++i) {
            engine::GameObject* entry = engine::Instantiate(*original, &ContentParent->transform());
            auto* item = entry ? entry->GetComponent<ReplayMenuItem>() : nullptr;
            if (!item) continue;
            entry->transform().SetLocalPosition({0, -float(i) * ReplayMenuItem::Height, 0});
            entry->SetActive(true);
            item->Init(recordings[i]);
        }
    }
    if (original) engine::Destroy(original);
}

namespace {

engine::Text* Label(engine::GameObject& parent, const char* name, float x, float width) {
    engine::GameObject* object = engine::CreateGameObject(name, &parent.transform());
    object->transform().SetLocalPosition({x, 0, 0});
    object->AddComponent<engine::UIRect>()->size = {width, ReplayMenuItem::Height};
    auto* label = object->AddComponent<engine::Text>();
    label->fontSize = 24;
    label->alignment = engine::TextAnchor::MiddleLeft;
    return label;
}

}  // namespace

void ViewReplays::RegisterTemplates() {
    engine::Templates::Register(EntryTemplate, [](engine::GameObject& entry) {
        entry.AddComponent<engine::UIRect>()->size = {900, ReplayMenuItem::Height};
        auto* item = entry.AddComponent<ReplayMenuItem>();
        entry.AddComponent<engine::Button>();
        item->Title = Label(entry, "Title", -450, 420);
        item->TimeTxt = Label(entry, "TimeTxt", -20, 90);
        item->DateTxt = Label(entry, "DateTxt", 80, 160);
        item->MapName = Label(entry, "MapName", 250, 200);
    });
}

ViewReplays* ViewReplays::BuildPanel(engine::GameObject& root) {
    auto* view = root.AddComponent<ViewReplays>();
    view->ContentParent = engine::CreateGameObject("Content", &root.transform());
    if (engine::GameObject* entry = engine::Instantiate(EntryTemplate, &root.transform())) {
        entry->SetActive(false);
        view->ReplayMenuItemOriginal = entry;
    }
    return view;
}
