#include "match/ReplayMenuItem.h"

#include "core/References.h"
#include "core/Tools.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UISelectables.h"
#include "match/GameMaster.h"

namespace {

constexpr const char* kMapTypeNames[] = {"Arena",          "ArenaWithWall", "ArenaBomberman", "ArenaMineCraft",
                                         "ArenaCentreNodes", "ArenaDiagonal", "ArenaSidewar",  "ArenaSuper",
                                         "Random",         "Procedural"};

void Show(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.get()) shown->text = text;
}

}  // namespace

void ReplayMenuItem::Init(std::shared_ptr<MatchRecording> rec) {
    recording = std::move(rec);
    if (!recording) return;
    Show(Title, GetNames(*recording));
    Show(TimeTxt, GetTime(*recording));
    Show(DateTxt, GetDate(*recording));
    Show(MapName, GetMapName(*recording));
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        button->onClick.AddListener([handle = engine::Handle<ReplayMenuItem>(this)] {
            if (ReplayMenuItem* item = handle.get()) item->ButtonHit();
        });
    }
}

void ReplayMenuItem::ButtonHit() {
    if (!recording) return;
    engine::Log::Info(recording->FilePath);
    if (GameMaster* gm = GameMaster::Current()) gm->CustomMatchReplayLaunched(recording, false, false);
}

std::string ReplayMenuItem::GetNames(const MatchRecording& rec) {
    std::string names;
    for (const PlayerMatchData& player : rec.MatchData.Players) {
        if (!names.empty()) names += ", ";
        names += GetName(player);
    }
    return names;
}

std::string ReplayMenuItem::GetName(const PlayerMatchData& player) {
    const engine::Color colour = Refs::Ref ? Refs::Ref->GetPalette(player.Col).HighLightColour : engine::Color(1, 1, 1, 1);
    return Tools::ColorAStringForUI(colour, Tools::EscapeRichText(player.Name));
}

std::string ReplayMenuItem::GetTime(const MatchRecording& rec) { return ReplayDates::HourMinute(rec.DatePlayed); }

std::string ReplayMenuItem::GetDate(const MatchRecording& rec) { return ReplayDates::DayMonthYear(rec.DatePlayed); }

std::string ReplayMenuItem::GetMapName(const MatchRecording& rec) {
    const MatchMapData& choice = rec.MatchData.MapData;
    if (choice.MapType == DefaultMapType::Custom) return choice.MapData ? choice.MapData->Name : std::string();
    const int type = int(choice.MapType);
    return type >= 0 && type < int(std::size(kMapTypeNames)) ? kMapTypeNames[type] : std::string();
}
