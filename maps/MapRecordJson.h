#pragma once
// JSON of the map records (the ".zvmap3" layout), as the engine's ToJson/FromJson pairs so that
// records embedding a map (match choices, lobby data, replays) simply Put and Get it. Keys are the
// field names of MapRecordFields.h in declaration order; enums are integers; the legacy fields E
// and F are never written or read. Reading keeps a new record's value for a missing key and ignores
// unknown keys; a wrong type or an enumeration out of range fails the record, naming the field.

#include <climits>
#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "core/CoreJson.h"
#include "engine/Json.h"
#include "maps/MapRecordFields.h"

template <class T>
concept MapRecord = std::same_as<T, MapData> || std::same_as<T, MatchGameOptionsData> ||
    std::same_as<T, MapVolumeData> || std::same_as<T, MapExclusionZoneData> ||
    std::same_as<T, MapTriggerData> || std::same_as<T, MapSpawnSquareData> || std::same_as<T, MapBase> ||
    std::same_as<T, MapPipeSegmentData> || std::same_as<T, MapFuelNode> || std::same_as<T, MapBlock> ||
    std::same_as<T, MapBlockFacing> || std::same_as<T, MapBlockShop>;

namespace map_json_detail {

class FieldWriter {
public:
    explicit FieldWriter(engine::JsonWriter& w) : w_(w) {}

    void Int(const char* key, int value, int = INT_MIN, int = INT_MAX) { w_.Put(key, value); }
    void Bool(const char* key, bool value) { w_.Put(key, value); }
    void Float(const char* key, float value) { w_.Put(key, value); }
    void String(const char* key, const std::string& value) { w_.Put(key, value); }
    template <class E>
    void Enum(const char* key, E value, E) {
        w_.Put(key, value);
    }
    void Legacy(const char*, const std::optional<int>&, int = INT_MIN, int = INT_MAX) {}
    template <class R>
    void Object(const char* key, const R& record) {
        w_.Put(key, record);
    }
    template <class R>
    void List(const char* key, const std::vector<R>& records) {
        w_.Put(key, records);
    }

private:
    engine::JsonWriter& w_;
};

class FieldReader {
public:
    explicit FieldReader(engine::JsonReader& r) : r_(r) {}

    void Int(const char* key, int& value, int lo = INT_MIN, int hi = INT_MAX) {
        int read = value;
        r_.Get(key, read);
        if (read < lo || read > hi)
            return r_.Fail(std::string(key) + ": " + std::to_string(read) + " out of range");
        value = read;
    }
    void Bool(const char* key, bool& value) { r_.Get(key, value); }
    void Float(const char* key, float& value) { r_.Get(key, value); }
    void String(const char* key, std::string& value) { r_.Get(key, value); }
    template <class E>
    void Enum(const char* key, E& value, E largest) {
        int n = static_cast<int>(value);
        Int(key, n, 0, static_cast<int>(largest));
        value = static_cast<E>(n);
    }
    void Legacy(const char*, std::optional<int>&, int = INT_MIN, int = INT_MAX) {}
    template <class R>
    void Object(const char* key, R& record) {
        r_.Get(key, record);
    }
    template <class R>
    void List(const char* key, std::vector<R>& records) {
        if (auto list = r_.json().find(key); list != r_.json().end() && list->size() > MaxMapListRecords)
            return r_.Fail(std::string(key) + ": more than " + std::to_string(MaxMapListRecords) +
                           " records");
        r_.Get(key, records);
    }

private:
    engine::JsonReader& r_;
};

}  // namespace map_json_detail

template <MapRecord T>
void ToJson(engine::JsonWriter& w, const T& record) {
    map_json_detail::FieldWriter v(w);
    VisitFields(v, record);
}

template <MapRecord T>
void FromJson(engine::JsonReader& r, T& record) {
    map_json_detail::FieldReader v(r);
    VisitFields(v, record);
}
