/*
 * Loads saved replays and builds the scrolling list that shows them. Start gathers light entries
 * through GetSavedMatchRecordings, sorts and trims them, then copies a template item for each and
 * links the buttons for up and down navigation. ReadListEntry fills just the list's fields, while
 * DeserializeJson reads a whole file; both set FilePath so a recording can be traced back to its
 * file.
 */
#include "match/ViewReplays.h"

#include <algorithm>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/UIElements.h"
#include "engine/UIEventSystem.h"
#include "engine/UISelectables.h"
#include "engine/World.h"
#include "match/ReplayFilePaths.h"
#include "match/ReplayListFields.h"
#include "match/ReplayMenuItem.h"

std::vector<std::shared_ptr<MatchRecording>> ViewReplays::GetSavedMatchRecordings() {
    std::vector<std::shared_ptr<MatchRecording>> recordings;
    for (const std::string& path :
         engine::Files::ListFiles(ReplayFilePaths::GetFilePath(), ReplayFilePaths::rectype))
        if (auto recording = ReadListEntry(path)) recordings.push_back(std::move(recording));
    return recordings;
}

std::shared_ptr<MatchRecording> ViewReplays::ReadListEntry(const std::string& filepath) {
    const std::optional<engine::Json> fields = ReplayListFields::Read(filepath, MaxReplayFileBytes);
    if (!fields) return nullptr;
    auto recording = std::make_shared<MatchRecording>();
    if (!engine::FromJsonValue(*fields, *recording, filepath + " Playback deserialize failed!!")) return nullptr;
    recording->DeSerialize();
    recording->FilePath = filepath;
    return recording;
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
    // Newest first; the stable sort leaves recordings with equal dates in the order the folder
    // listed them.
    std::stable_sort(recordings.begin(), recordings.end(),
                     [](const auto& a, const auto& b) { return a->DatePlayed > b->DatePlayed; });
    // Trimming has to follow the sort, or the entries cut could be the newest.
    if (recordings.size() > MaxEntriesShown) recordings.resize(MaxEntriesShown);
    std::vector<engine::Selectable*> column;
    engine::GameObject* original = ReplayMenuItemOriginal.get();
    engine::GameObject* content = ContentParent.get();
    if (original && content) {
        // Positions are entry centres: entry 0 sits half a Height below the top and entry 2 sits
        // 2.5 Heights below.
        for (std::size_t i = 0; i < recordings.size(); ++i) {
            engine::GameObject* entry = engine::Instantiate(*original, &content->transform());
            auto* item = entry ? entry->GetComponent<ReplayMenuItem>() : nullptr;
            if (!item) continue;
            // Entries stack down from the content's top edge.
            entry->transform().SetLocalPosition({0, -(float(i) + 0.5f) * ReplayMenuItem::Height, 0});
            entry->SetActive(true);
            item->Init(recordings[i]);
            if (auto* button = entry->GetComponent<engine::Selectable>()) column.push_back(button);
        }
        if (auto* box = content->GetComponent<engine::UIRect>())
            box->size.y = float(recordings.size()) * ReplayMenuItem::Height;
    }
    // The template goes only after the loop has finished copying it.
    if (original) engine::Destroy(original);
    if (engine::GameObject* notice = EmptyNotice.get()) notice->SetActive(recordings.empty());
    if (engine::Selectable* back = BackButton.get()) column.push_back(back);
    // Up and down walk the entries and the way back, round from the last to the first.
    for (std::size_t i = 0; i < column.size(); ++i) {
        // Adding the size before taking 1 keeps the unsigned index from wrapping below zero: with
        // three items, item 0 goes up to (0 + 3 - 1) % 3 = 2.
        column[i]->navigation.up = column[(i + column.size() - 1) % column.size()];
        column[i]->navigation.down = column[(i + 1) % column.size()];
    }
    // Selects the newest replay's button, or the back button when no entry gave one.
    if (engine::EventSystem* events = engine::EventSystem::current(); events && !column.empty())
        events->SetSelectedGameObject(column.front()->gameObject());
}
