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
    static constexpr float Height = 40;

    engine::Handle<engine::Text> Title, TimeTxt, DateTxt, MapName;
    std::shared_ptr<MatchRecording> recording;

    void Init(std::shared_ptr<MatchRecording> recording);
    // Plays the replay as an ordinary one; the menus return to the viewer afterwards.
    void ButtonHit();

    // The players' names, each in its palette's highlight colour, joined with ", ".
    static std::string GetNames(const MatchRecording& recording);
    static std::string GetName(const PlayerMatchData& player);
    static std::string GetTime(const MatchRecording& recording);
    static std::string GetDate(const MatchRecording& recording);
    // A custom map's own name, else the map type's name.
    static std::string GetMapName(const MatchRecording& recording);
};
