#pragma once
// One recorded round of a custom match: when it began, the recording device's player number, the
// lobby's description of the match and every action of every player. While recording, Actions
// holds the records in capture order; Serialize sorts them into the ten per-kind lists that the
// replay file holds, and DeSerialize joins those lists again into playback order.
//
// The replay file ".zvrec2" is the record's one-line JSON: "DatePlayedTicks", "MyPlayerNum",
// "MatchData", the ten lists ("Turns" ... "PlayerDies") and "FilePath". It is outside input: a
// missing key reads as its zero value and a missing list as empty, but a list longer than
// MaxRecordsPerList or any record that fails its own checks refuses the whole file.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "match/MatchData.h"
#include "match/RecordedAction.h"
#include "match/ReplayDates.h"

class MatchRecording {
public:
    LocalDateTime DatePlayed{};  // not written; restored from DatePlayedTicks
    std::vector<std::shared_ptr<RecordedAction>> Actions;  // not written
    std::int64_t DatePlayedTicks = 0;
    int MyPlayerNum = 0;
    ::MatchData MatchData;
    std::vector<std::shared_ptr<RecordedActionTurn>> Turns;
    std::vector<std::shared_ptr<RecordedActionMove>> Moves;
    std::vector<std::shared_ptr<RecordedActionBuy>> Buys;
    std::vector<std::shared_ptr<RecordedActionSell>> Sells;
    std::vector<std::shared_ptr<RecordedActionPlace>> Places;
    std::vector<std::shared_ptr<RecordedActionPickup>> Pickups;
    std::vector<std::shared_ptr<RecordedActionZaptorOn>> ZaptorOns;
    std::vector<std::shared_ptr<RecordedActionZaptorOff>> ZaptorOffs;
    std::vector<std::shared_ptr<RecordedActionBlockDie>> BlockDies;
    std::vector<std::shared_ptr<RecordedActionPlayerDie>> PlayerDies;
    std::string FilePath;  // set by the replay list to the file it was read from

    static constexpr std::size_t MaxRecordsPerList = 200'000;

    MatchRecording() = default;
    // A new recording, begun now.
    MatchRecording(int myplayernum, ::MatchData matchdata);

    // Before writing: the tick count from DatePlayed and the lists from Actions, each in capture
    // order. A record of no known kind is left out with the error "unknown recording action".
    void Serialize();
    // After reading: DatePlayed from the ticks and Actions from the lists in the order Turns,
    // Moves, Buys, Sells, Places, Pickups, ZaptorOns, ZaptorOffs, BlockDies, PlayerDies, then
    // sorted by time; records of equal times keep that order.
    void DeSerialize();
};

void ToJson(engine::JsonWriter& w, const MatchRecording& rec);
void FromJson(engine::JsonReader& r, MatchRecording& rec);
