/*
 * Fills one replay entry from a recording that may hold only the fields the list shows, and swaps
 * it for the full recording when the entry is played. Init stores the recording, writes the four
 * labels through the static text getters and hooks the button. ButtonHit later rereads the file by
 * the stored path and hands the result to the game master. Names taken from the file are cut to a
 * limit before they are shown.
 */
#include "match/ReplayMenuItem.h"

#include "core/References.h"
#include "core/Tools.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UISelectables.h"
#include "match/GameMaster.h"
#include "match/ViewReplays.h"

namespace {

// Indexed by the integer value of the map type, so the order must follow the enum: value 2 gives
// "ArenaBomberman".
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
        // The listener keeps a handle and resolves it on each click, so a click after the entry is
        // gone does nothing.
        button->onClick.AddListener([handle = engine::Handle<ReplayMenuItem>(this)] {
            if (ReplayMenuItem* item = handle.get()) item->ButtonHit();
        });
    }
}

void ReplayMenuItem::ButtonHit() {
    if (!recording) return;
    engine::Log::Info(recording->FilePath);
    // The list holds only what it shows; the replay is read whole now (a file gone bad is logged).
    std::shared_ptr<MatchRecording> whole = ViewReplays::DeserializeJson(recording->FilePath);
    // On failure the short recording stays in place, so the entry is unchanged and can be clicked
    // again.
    if (!whole) return;
    recording = std::move(whole);
    if (GameMaster* gm = GameMaster::Current()) gm->CustomMatchReplayLaunched(recording, false, false);
}

std::string ReplayMenuItem::GetNames(const MatchRecording& rec) {
    std::string names;
    std::size_t shown = 0;
    for (const PlayerMatchData& player : rec.MatchData.Players) {
        // The comma goes in before the limit is tested, so nine players give eight names followed
        // by ", ...".
        if (!names.empty()) names += ", ";
        // A file may list any number of players; the line has room for a few.
        if (++shown > MaxNamesShown) return names + "...";
        names += GetName(player);
    }
    return names;
}

std::string ReplayMenuItem::GetName(const PlayerMatchData& player) {
    const engine::Color colour = Refs::Ref ? Refs::Ref->GetPalette(player.Col).HighLightColour : engine::Color(1, 1, 1, 1);
    // Cut as the lobby cuts names: a file may hold any length.
    return Tools::ColorAStringForUI(colour,
                                    Tools::EscapeRichText(Tools::TruncateString(player.Name, MatchData::MaxNameLength)));
}

std::string ReplayMenuItem::GetTime(const MatchRecording& rec) { return ReplayDates::HourMinute(rec.DatePlayed); }

std::string ReplayMenuItem::GetDate(const MatchRecording& rec) { return ReplayDates::DayMonthYear(rec.DatePlayed); }

std::string ReplayMenuItem::GetMapName(const MatchRecording& rec) {
    const MatchMapData& choice = rec.MatchData.MapData;
    if (choice.MapType == DefaultMapType::Custom)
        return choice.MapData ? Tools::TruncateString(choice.MapData->Name, MaxMapNameLength) : std::string();
    const int type = int(choice.MapType);
    // A type outside the table gives an empty label instead of a read past its end: with ten
    // names, both -1 and 10 do.
    return type >= 0 && type < int(std::size(kMapTypeNames)) ? kMapTypeNames[type] : std::string();
}
