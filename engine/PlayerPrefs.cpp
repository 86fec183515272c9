#include "engine/PlayerPrefs.h"

#include <optional>
#include <set>
#include <variant>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/OrderedMap.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

// The file is one object in the order keys were first set: {"language":{"int":1},
// "mastervol":{"float":-16.666666},"allcontrols":{"string":"..."}}.
constexpr const char* kIntTag = "int";
constexpr const char* kFloatTag = "float";
constexpr const char* kStringTag = "string";

struct Store {
    bool loaded = false;
    OrderedMap<std::string, Value> values;
    // Set when a file that was not read whole could not be set aside: saving would lose it.
    bool saveRefused = false;
    // What this process changed since the load: a save writes only these over the file as it is
    // then, so that another game running at the same time loses none of its own changes.
    std::set<std::string> changed;
    bool clearedAll = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::optional<Value> ReadEntry(const Json& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    JsonReader reader(entry);
    if (reader.Has(kIntTag)) {
        int value = 0;
        reader.Get(kIntTag, value);
        if (reader.ok()) return value;
    } else if (reader.Has(kFloatTag)) {
        float value = 0;
        reader.Get(kFloatTag, value);
        if (reader.ok()) return value;
    } else if (reader.Has(kStringTag)) {
        std::string value;
        reader.Get(kStringTag, value);
        if (reader.ok()) return value;
    }
    return std::nullopt;
}

// A file that is not read whole is renamed aside before anything can replace it.
void SetAsideUnreadFile(const std::string& path, Store& store) {
    if (std::optional<std::string> aside = Files::SetAside(path, ".unreadable")) {
        Log::Error("Stored preferences in " + path + " are not wholly readable; kept as " + *aside);
    } else {
        store.saveRefused = true;
        Log::Error("Stored preferences in " + path +
                   " are not wholly readable and could not be kept aside; they will not be saved over");
    }
}

// False when the file exists but is not read whole; what could be read is kept in `values`.
bool LoadFrom(const std::string& path, OrderedMap<std::string, Value>& values) {
    std::optional<std::string> text = Files::ReadAllText(path, PlayerPrefs::kMaxFileBytes);
    if (!text) return false;
    std::optional<Json> json = ParseJson(*text, path);
    if (!json || !json->is_object()) return false;
    bool whole = true;
    for (const auto& [key, entry] : json->items()) {
        if (std::optional<Value> value = ReadEntry(entry)) {
            values.insert_or_assign(key, std::move(*value));
        } else {
            whole = false;
            Log::Warning("Stored preference \"" + key + "\" in " + path + " is unreadable");
        }
    }
    return whole;
}

OrderedMap<std::string, Value>& Values() {
    Store& store = TheStore();
    if (!store.loaded) {
        store.loaded = true;
        const std::string path = PlayerPrefs::FilePath();
        if (Files::Exists(path) && !LoadFrom(path, store.values)) SetAsideUnreadFile(path, store);
    }
    return store.values;
}

template <typename T>
T Get(const std::string& key, const T& defaultValue) {
    auto& values = Values();
    auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

Json EntryJson(const Value& value) {
    JsonWriter writer;
    if (const int* i = std::get_if<int>(&value)) writer.Put(kIntTag, *i);
    if (const float* f = std::get_if<float>(&value)) writer.Put(kFloatTag, *f);
    if (const std::string* s = std::get_if<std::string>(&value)) writer.Put(kStringTag, *s);
    return writer.Take();
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Values().insert_or_assign(key, value);
    TheStore().changed.insert(key);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Values().insert_or_assign(key, value);
    TheStore().changed.insert(key);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Values().insert_or_assign(key, value);
    TheStore().changed.insert(key);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Get(key, defaultValue);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Get(key, defaultValue);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Values().contains(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    Values().erase(key);
    TheStore().changed.insert(key);
}
void PlayerPrefs::DeleteAll() {
    Values().clear();
    TheStore().changed.clear();
    TheStore().clearedAll = true;
}

bool PlayerPrefs::Save() {
    if (TheStore().saveRefused) {
        Log::Error("Stored preferences NOT saved: " + FilePath() +
                   " holds preferences that could not be read");
        return false;
    }
    // The file as it is now, with this process's changes over it.
    Store& store = TheStore();
    auto& values = Values();
    const std::string path = FilePath();
    OrderedMap<std::string, Value> merged;
    if (!store.clearedAll && Files::Exists(path) && !LoadFrom(path, merged)) {
        SetAsideUnreadFile(path, store);
        if (store.saveRefused) return Save();
    }
    // In the order keys were first set, as the file keeps them.
    for (const auto& [key, value] : values)
        if (store.changed.contains(key)) merged.insert_or_assign(key, value);
    for (const std::string& key : store.changed)
        if (!values.contains(key)) merged.erase(key);
    values = std::move(merged);
    store.changed.clear();
    store.clearedAll = false;
    Json json = Json::object();
    for (const auto& [key, value] : values) json[key] = EntryJson(value);
    return Files::WriteAllText(path, DumpJson(json) + "\n");
}

std::string PlayerPrefs::FilePath() {
    return Files::Join(Files::ConfigPath(), kFileName);
}

void PlayerPrefs::Unload() {
    TheStore() = Store{};
}

}  // namespace engine
