/*
 * Turns the participants of a match-found message into player records. Each participant is first
 * mapped alone, as local or remote, with looks taken from its data or from per-side defaults;
 * spectators yield no record. The finished list is then adjusted as a whole for sides, colours and
 * spawn positions. Numbers from participant data pass through one bounded reader before use.
 */
#include "online/RemotePlayerInfo.h"

#include <algorithm>
#include <cstdlib>

#include "core/Constants.h"
#include "core/References.h"
#include "match/AssignSpawnPosition.h"
#include "match/PlayerInfoFromNET.h"
#include "online/MyGSManager.h"

namespace {

// The bound is symmetric because a negative palette number has a meaning. It also keeps the int
// that GetAppearance passes to std::abs away from the lowest int, whose magnitude does not fit.
std::optional<int> IntOf(const engine::Json& data, const std::string& key) {
    if (!data.is_object()) return std::nullopt;
    const auto found = data.find(key);
    if (found == data.end() || !found->is_number_integer()) return std::nullopt;
    const long long value = found->get<long long>();
    if (std::llabs(value) > 1'000'000) return std::nullopt;
    return static_cast<int>(value);
}

int PaletteCount() {
    return Refs::Ref ? Refs::Ref->PlayerPaletteCount() : 0;
}

}  // namespace

PlayerInfos RemotePlayerInfo::CreateRemotePlayerinfo() {
    MyGSManager* manager = MyGSManager::Instance.get();
    if (!manager || !manager->MatchInfo) return {};
    return CreateRemotePlayerinfo(*manager->MatchInfo, MyGSManager::WhatsMyPeerID());
}

PlayerInfos RemotePlayerInfo::CreateRemotePlayerinfo(const MatchFoundMessage& message, int myPeerId) {
    PlayerInfos list;
    for (const Participant& participant : message.Participants)
        if (auto record = PlayerInfoFromParticipant(participant, myPeerId)) list.push_back(std::move(record));
    // The flip comes before the colour and position steps, so both of them work on the sides and
    // bodies it settles.
    IfBothRemoteFlipHighest(list);
    PlayerInfoFromNET::IfSameColorSwap(list);
    AssignSpawnPosition::SetLocalPositions(list);
    return list;
}

// The mere presence of the spectator key makes a participant a spectator, whatever its value.
// Callers must handle the null result, as CreateRemotePlayerinfo does by leaving it out of the
// list.
std::shared_ptr<PlayerInfo> RemotePlayerInfo::PlayerInfoFromParticipant(const Participant& participant, int myPeerId) {
    if (participant.ParticipantData.is_object() && participant.ParticipantData.contains(Constants::GSSpectatorKey))
        return nullptr;
    const bool local = participant.PeerId == myPeerId;
    auto record = std::make_shared<PlayerInfo>();
    record->_LocalOrRemote = local ? LocalOrRemote::Local : LocalOrRemote::Remote;
    record->LeftOrRight = local ? LeftRight::Left : LeftRight::Right;
    record->TeamNum = local ? 1 : 2;
    record->HomeBaseID = local ? 0 : 1;
    record->PlayerNum = participant.PeerId;
    record->Appearance = GetAppearance(local, participant);
    record->Name = participant.DisplayName;
    return record;
}

PlayerAppearance RemotePlayerInfo::GetAppearance(bool local, const Participant& participant) {
    // The default for palette, body and visor alike: 0 for the local player and 1 for the remote
    // one, so the two differ when neither has chosen.
    const int d = local ? 0 : 1;
    PlayerAppearance looks;
    // A hue-shifted palette (negative) must name a palette of the table too.
    const int colour = IntOf(participant.ParticipantData, Constants::GSPaletteKey).value_or(d);
    // With 5 palettes, -4 to 4 are kept, while 5 or -5 falls back to the default. With no palette
    // table the count is 0 and every choice falls back.
    looks.Colour = std::abs(colour) > PaletteCount() - 1 ? d : colour;
    const int body = IntOf(participant.ParticipantData, Constants::GSCharacterKey).value_or(d);
    // Unlike the colour, a body outside the range moves to the nearest end: -3 becomes 0.
    looks.BodyNum = std::clamp(body, 0, static_cast<int>(Characters::Pig));
    looks.VisorNum = d;
    return looks;
}

void RemotePlayerInfo::IfBothRemoteFlipHighest(PlayerInfos& list) {
    if (list.size() != 2 || !list[0]->IsRemote() || !list[1]->IsRemote()) return;
    // With numbers 4 and 7, record 7 becomes high wherever it stands in the list. The references
    // point at the records themselves, so the list order stays as it was.
    PlayerInfo& high = list[1]->PlayerNum > list[0]->PlayerNum ? *list[1] : *list[0];
    PlayerInfo& low = &high == list[0].get() ? *list[1] : *list[0];
    high.LeftOrRight = LeftRight::Left;
    high.Appearance.BodyNum = 1;
    low.LeftOrRight = LeftRight::Right;
    low.Appearance.BodyNum = 0;
}
