#pragma once
// One entry of the replay viewer: who played (names in their colours), when the round began and on
// which map; its button plays the replay.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"
#include "match/MatchRecording.h"

class ReplayMenuItem : public engine::Component {
public:
    // The space one entry takes in the list.
    static constexpr float Height = 62;

    // A custom map's name from a file is cut to this many bytes.
    static constexpr int MaxMapNameLength = 40;
    // Names past this many are shown as "...".
    static constexpr std::size_t MaxNamesShown = 8;

    engine::Handle<engine::Text> Title, TimeTxt, DateTxt, MapName;
    std::shared_ptr<MatchRecording> recording;

    void Init(std::shared_ptr<MatchRecording> recording);
    // Reads the replay whole and plays it as an ordinary one; the menus return to the viewer
    // afterwards. A file that cannot be read any more is logged and nothing is played.
    void ButtonHit();

    // The players' names, each cut to MatchData::MaxNameLength and in its palette's highlight
    // colour, joined with ", " (past MaxNamesShown, "...").
    static std::string GetNames(const MatchRecording& recording);
    static std::string GetName(const PlayerMatchData& player);
    static std::string GetTime(const MatchRecording& recording);
    static std::string GetDate(const MatchRecording& recording);
    // A custom map's own name, else the map type's name.
    static std::string GetMapName(const MatchRecording& recording);
};
