/*
 * Writes and reads a small match record through backend log events, using the client of the
 * current manager. Both calls return at once and finish in a reply handler; without a client they
 * do nothing. What the backend returns is range-checked before it reaches the caller's callback.
 */
#include "online/PendingMatchDataRedis.h"

#include "core/Constants.h"
#include "engine/Log.h"
#include "online/MyGSManager.h"

namespace {

BackendClient* Client() {
    return MyGSManager::Instance ? MyGSManager::Instance->Client() : nullptr;
}

// The range is tested on the wide value before narrowing, so -1 and 1000001 both give none rather
// than a distorted int. A missing key or a value that is not an integer gives none as well.
std::optional<int> IntIn(const engine::Json& object, const std::string& key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) return std::nullopt;
    const long long value = found->get<long long>();
    if (value < 0 || value > 1'000'000) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

void PendingMatchDataRedis::SetPendingMatchData(const std::string& mypendingmatchID, bool matchinprogress, int mapnum) {
    BackendClient* client = Client();
    if (!client) return;
    // The flag is written as the integer 1 or 0 because the reader accepts nothing but integers; a
    // JSON true would be read back as absent.
    const engine::Json attributes = {{Constants::GSPendingMatchIDKey, mypendingmatchID},
                                     {Constants::GSGameInProgressKey, matchinprogress ? 1 : 0},
                                     {Constants::GSDefaultMapNumKey, mapnum}};
    client->LogEvent(Constants::Event_WritePendingMatchInfo, attributes, [](const BackendReply& reply) {
        if (reply.HasErrors()) return engine::Log::Warning(reply.ErrorsText());
        engine::Log::Info("Set pending match id ...no errors");
    });
}

void PendingMatchDataRedis::GetPendingMatchData(const std::string& mypendingmatchID, MyPendingMatchInfoDel del,
                                                const PendingMatch& match) {
    BackendClient* client = Client();
    if (!client) return;
    // del and match are captured by value, since the reply may arrive after the caller's own
    // objects are gone.
    client->LogEvent(Constants::Event_ReadPendingMatchInfo, {{Constants::GSPendingMatchIDKey, mypendingmatchID}},
                     [del, match](const BackendReply& reply) {
                         if (reply.HasErrors()) return engine::Log::Warning(reply.ErrorsText());
                         const engine::Json* script = reply.Object("scriptData");
                         const std::optional<int> mapnum =
                             script ? IntIn(*script, Constants::GSDefaultMapNumKey) : std::nullopt;
                         if (!mapnum) return engine::Log::Warning("The pending match record has no map");
                         // script is not null here, because a map number was found in it. A
                         // missing or out-of-range progress value compares unequal to 1, so it is
                         // reported as not in progress, whereas a missing map drops the whole
                         // reply.
                         if (del) del(IntIn(*script, Constants::GSGameInProgressKey) == 1, *mapnum, match);
                         engine::Log::Info("Get pending match id ...no errors");
                     });
}
