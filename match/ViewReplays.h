#pragma once
// The replay viewer, a panel of the menus: the newest saved replays (at most MaxEntriesShown),
// newest first, in a scrolling list, each entry showing the players' names in their colours, the
// time and date its round began and its map; choosing one plays it, and the menus come back to
// this panel when it ends. With no replays the panel says so. The loader is shared with the attract
// mode: every readable ".zvrec2" file of the replays folder (not its subfolders), of which only
// what the list shows is read; a replay is read whole when it is played. An unreadable or
// malformed file is logged and left out.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UISelectables.h"
#include "match/MatchRecording.h"

class ViewReplays : public engine::Component {
public:
    // Larger files are refused unread; a whole recorded round is far smaller.
    static constexpr std::uintmax_t MaxReplayFileBytes = 64u << 20;
    // The list shows this many of the newest replays; older ones stay in the folder.
    static constexpr std::size_t MaxEntriesShown = 100;

    // The list the entries go under; its box is made as tall as the entries.
    engine::Handle<engine::GameObject> ContentParent;
    engine::Handle<engine::GameObject> ReplayMenuItemOriginal;  // copied per replay, then destroyed
    engine::Handle<engine::GameObject> EmptyNotice;  // shown only when there is no replay
    // The panel's way back, reached below the last entry (and above the first).
    engine::Handle<engine::Selectable> BackButton;

    // What the list shows of each replay (names, date, map, path; no actions), in the order the
    // folder lists them; empty when the folder is missing.
    static std::vector<std::shared_ptr<MatchRecording>> GetSavedMatchRecordings();
    // Only the list's fields of one file; null (logged) when they cannot be read.
    static std::shared_ptr<MatchRecording> ReadListEntry(const std::string& filepath);
    // One file, read whole and prepared for playback; null (logged as "<path> Playback deserialize
    // failed!!") when it cannot be read.
    static std::shared_ptr<MatchRecording> DeserializeJson(const std::string& filepath);

protected:
    void Start() override;
};
