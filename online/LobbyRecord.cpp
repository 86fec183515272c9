/*
 * Converts the lobby record to text and back and hashes that text, with InProgress carried by hand
 * beside the converted fields.
 */
#include "online/LobbyRecord.h"

#include "engine/Log.h"

std::string LobbyRecord::Text(const MatchData& data) {
    engine::Json record = engine::Json::object();
    record["InProgress"] = data.InProgress;
    const engine::Json fields = engine::ToJsonValue(data);
    for (const auto& [key, value] : fields.items()) record[key] = value;
    return engine::DumpJson(record);
}

std::optional<MatchData> LobbyRecord::Read(std::string_view text) {
    MatchData data;
    const std::optional<engine::Json> json = engine::ParseJson(text, "lobby data");
    bool ok = json && json->is_object();
    if (ok) {
        const auto inProgress = json->find("InProgress");
        // A missing or non-boolean flag keeps the default and does not make the record unreadable.
        if (inProgress != json->end() && inProgress->is_boolean()) data.InProgress = inProgress->get<bool>();
        ok = engine::FromJsonValue(*json, data, "lobby data");
    }
    if (!ok) {
        engine::Log::Error("couldnt parse lobby data from json");
        return std::nullopt;
    }
    return data;
}

int LobbyRecord::Hash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    // Bytes are read as unsigned; a signed char above 127 would flip the hash's upper bits and
    // give devices different results for one text.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}
