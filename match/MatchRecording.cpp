/*
 * Converts a recording between one mixed list of actions and ten typed lists, and those to and
 * from JSON. Call Serialize before ToJson, since ToJson writes only the typed lists and the tick
 * count; after FromJson call DeSerialize, which rebuilds Actions and the date. ForEachList is the
 * one table of lists that all four share.
 */
#include "match/MatchRecording.h"

#include <algorithm>
#include <typeinfo>

#include "engine/Log.h"

MatchRecording::MatchRecording(int myplayernum, ::MatchData matchdata)
    : DatePlayed(ReplayDates::Now()), MyPlayerNum(myplayernum), MatchData(std::move(matchdata)) {}

namespace {

// Calls f with every list and its key, in the file's order.
template <class Rec, class F>
void ForEachList(Rec& rec, F&& f) {
    // A new kind of action needs its line here to be sorted, written and read. The keys are part
    // of the file format, and the order also decides which record comes first among equal times.
    f("Turns", rec.Turns);
    f("Moves", rec.Moves);
    f("Buys", rec.Buys);
    f("Sells", rec.Sells);
    f("Places", rec.Places);
    f("Pickups", rec.Pickups);
    f("ZaptorOns", rec.ZaptorOns);
    f("ZaptorOffs", rec.ZaptorOffs);
    f("BlockDies", rec.BlockDies);
    f("PlayerDies", rec.PlayerDies);
}

template <class Kind>
engine::Json ListJson(const std::vector<std::shared_ptr<Kind>>& list) {
    engine::Json array = engine::Json::array();
    for (const auto& record : list)
        if (record) array.push_back(engine::ToJsonValue(*record));
    return array;
}

// A missing or null key leaves the list empty. Each failure returns at once, and records read
// before it stay in the list.
template <class Kind>
void ReadList(engine::JsonReader& r, const char* key, std::vector<std::shared_ptr<Kind>>& list) {
    list.clear();
    if (!r.Has(key)) return;
    const engine::Json& array = r.json()[key];
    if (array.is_null()) return;
    if (!array.is_array()) return r.Fail(std::string(key) + ": expected an array");
    // Checked before anything is reserved or parsed, so an oversized list costs no allocation
    // here; exactly the maximum still passes.
    if (array.size() > MatchRecording::MaxRecordsPerList)
        return r.Fail(std::string(key) + ": more than " + std::to_string(MatchRecording::MaxRecordsPerList) +
                      " records");
    list.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        const std::string path = std::string(key) + "[" + std::to_string(i) + "]";
        if (!array[i].is_object()) return r.Fail(path + ": expected an object");
        auto record = std::make_shared<Kind>();
        // The path places errors: the fourth move is "Moves[3]" at the top level, with the outer
        // reader's path and a dot in front when nested.
        engine::JsonReader element(array[i], r.path().empty() ? path : r.path() + "." + path);
        FromJson(element, *record);
        // The element has its own reader, so its error must be passed on or the outer read would
        // count as successful.
        if (!element.ok()) return r.Fail(element.error());
        list.push_back(std::move(record));
    }
}

}  // namespace

void MatchRecording::Serialize() {
    DatePlayedTicks = ReplayDates::ToTicks(DatePlayed);
    // Emptying the lists first keeps a second Serialize from doubling the records.
    ForEachList(*this, [](const char*, auto& list) { list.clear(); });
    for (const auto& action : Actions) {
        bool placed = false;
        ForEachList(*this, [&](const char*, auto& list) {
            using Kind = typename std::decay_t<decltype(list)>::value_type::element_type;
            // Exact kinds only: a kind derived from one of the ten is unknown here.
            if (placed || !action || typeid(*action) != typeid(Kind)) return;
            // The exact type match makes the static cast valid. The list shares the record with
            // Actions; nothing is copied.
            list.push_back(std::static_pointer_cast<Kind>(action));
            placed = true;
        });
        // A null action also ends up here.
        if (!placed) engine::Log::Error("unknown recording action");
    }
}

void MatchRecording::DeSerialize() {
    // Ticks that give no date leave DatePlayed as it was.
    if (std::optional<LocalDateTime> when = ReplayDates::FromTicks(DatePlayedTicks)) DatePlayed = *when;
    Actions.clear();
    ForEachList(*this,
                [this](const char*, auto& list) { Actions.insert(Actions.end(), list.begin(), list.end()); });
    // Stability is what keeps ties in list order: a turn and a move at 2.0 and a buy at 1.5 play
    // as buy, turn, move.
    std::stable_sort(Actions.begin(), Actions.end(),
                     [](const auto& a, const auto& b) { return a->WhenIdidit < b->WhenIdidit; });
}

void ToJson(engine::JsonWriter& w, const MatchRecording& rec) {
    w.Put("DatePlayedTicks", rec.DatePlayedTicks)
        .Put("MyPlayerNum", rec.MyPlayerNum)
        .Put("MatchData", rec.MatchData);
    ForEachList(rec, [&w](const char* key, const auto& list) { w.Put(key, ListJson(list)); });
    w.Put("FilePath", rec.FilePath);
}

void FromJson(engine::JsonReader& r, MatchRecording& rec) {
    r.Get("DatePlayedTicks", rec.DatePlayedTicks)
        .Get("MyPlayerNum", rec.MyPlayerNum)
        .Get("MatchData", rec.MatchData);
    if (!ReplayDates::FromTicks(rec.DatePlayedTicks))
        r.Fail("DatePlayedTicks: no date between the years 1 and 9999");
    // A failed list does not stop the walk over the others, so the caller must check the reader's
    // state before using the recording.
    ForEachList(rec, [&r](const char* key, auto& list) { ReadList(r, key, list); });
    r.Get("FilePath", rec.FilePath);
}
