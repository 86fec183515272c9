#pragma once
// The replay viewer, a panel of the menus: every saved replay, newest first, each entry showing
// the players' names in their colours, the time and date its round began and its map; choosing
// one plays it, and the menus come back to this panel when it ends. The loader is shared with the
// attract mode: every readable ".zvrec2" file of the replays folder (not its subfolders), each
// prepared for playback and carrying its path; an unreadable or malformed file is logged and left
// out.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "match/MatchRecording.h"

class ViewReplays : public engine::Component {
public:
    // Larger files are refused unread; a whole recorded round is far smaller.
    static constexpr std::uintmax_t MaxReplayFileBytes = 64u << 20;

    engine::Handle<engine::GameObject> ContentParent;  // the list the entries go under
    engine::Handle<engine::GameObject> ReplayMenuItemOriginal;  // copied per replay, then destroyed

    // In the order the folder lists them; empty when the folder is missing.
    static std::vector<std::shared_ptr<MatchRecording>> GetSavedMatchRecordings();
    // One file, read and prepared; null (logged as "<path> Playback deserialize failed!!") when it
    // cannot be read.
    static std::shared_ptr<MatchRecording> DeserializeJson(const std::string& filepath);

    static constexpr const char* EntryTemplate = "ReplayMenuItem";
    static void RegisterTemplates();
    // Builds the panel's list and entry template onto root (the menus' panel template adds this).
    static ViewReplays* BuildPanel(engine::GameObject& root);

protected:
    void Start() override;
};
