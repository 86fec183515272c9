/*
 * Matches the avatars on the lobby preview to the lobby's records and lets the host drag them.
 * Update turns the pointer into hover flags and into press, drag and release steps, which tell
 * SpawnManager what was picked up and where it was dropped. LateUpdate then creates, refreshes or
 * removes avatars and puts them in place. The two halves share dragged_, which keeps placement
 * from pulling an avatar away from the pointer.
 */
#include "app/game/LobbyAvatars.h"

#include <vector>

#include "app/game/LobbyPlayerAvatar.h"
#include "core/Prefabs.h"
#include "editor/LobbyBoxes.h"
#include "editor/LobbyMapParent.h"
#include "editor/MapCamera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/UIEventSystem.h"
#include "engine/World.h"
#include "match/CameraManager.h"
#include "online/MatchManager.h"
#include "online/SpawnManager.h"

namespace {

engine::Rect MapBounds() {
    const CameraManager* framing = CameraManager::Instance.get();
    return framing ? framing->MapVisualBounds : engine::Rect{};
}

std::optional<engine::Vector2> PointerOnMap() {
    const MapCamera* cam = MapCamera::Instance.get();
    if (!cam) return std::nullopt;
    return cam->MapPointAt(engine::Input::mousePosition());
}

}  // namespace

void LobbyAvatars::OnDestroy() {
    // Cleared only while it still names this component, so a newer one that has taken over stays
    // registered.
    if (Instance == this) Instance = nullptr;
}

LobbyPlayerAvatar* LobbyAvatars::AvatarOf(int playernum) const {
    const auto found = avatars_.find(playernum);
    return found == avatars_.end() ? nullptr : found->second.get();
}

void LobbyAvatars::Update() {
    const std::optional<engine::Vector2> at = PointerOnMap();
    const MapCamera* cam = MapCamera::Instance.get();
    const bool onPreview = at && cam && cam->Shows(engine::Input::mousePosition()) && !OverAControl();
    LobbyPlayerAvatar* under = onPreview ? AvatarUnder(*at) : nullptr;
    // At most one avatar gets the flag. When nothing is under the pointer, under is null and the
    // flag is cleared on them all.
    for (auto& [num, handle] : avatars_)
        if (LobbyPlayerAvatar* avatar = handle.get()) avatar->mouseon = avatar == under;
    // Members watch: only the host moves anyone.
    if (!MatchManager::IAmHost || !at) return;
    // Press and drag exclude each other within a frame, but the release is tested separately, so a
    // button pressed and released in one frame still completes its drop.
    if (engine::Input::GetMouseButtonDown(0) && under) Press(*at);
    else if (dragged_ && engine::Input::GetMouseButton(0)) Drag(*at);
    if (dragged_ && engine::Input::GetMouseButtonUp(0)) Release(*at);
}

void LobbyAvatars::LateUpdate() {
    // Sync goes first so that an avatar made in this frame is also placed in it.
    Sync();
    Place();
}

bool LobbyAvatars::OverAControl() const {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    // The screen's own panel lies under the whole preview; only its controls count.
    const engine::GameObject* hit = events->RaycastAt(engine::Input::mousePosition());
    return hit && hit != gameObject();
}

LobbyPlayerAvatar* LobbyAvatars::AvatarUnder(engine::Vector2 mapPoint) const {
    LobbyPlayerAvatar* best = nullptr;
    for (const auto& [num, handle] : avatars_) {
        LobbyPlayerAvatar* avatar = handle.get();
        if (!avatar || !avatar->gameObject()->activeSelf()) continue;
        const engine::Vector3 at = avatar->transform().localPosition();
        // The picking square grows with the figure: 0.75 map units each way normally, 0.75 * 1.5 =
        // 1.125 while highlighted. A pointer 1 unit away therefore keeps a grown avatar but does
        // not pick a normal one.
        const float reach = LobbyPlayerAvatar::PickRadius * (avatar->highlighted ? LobbyPlayerAvatar::HighlightScale : 1);
        // Later entries replace earlier ones, so where avatars overlap the highest player number
        // wins.
        if (std::abs(mapPoint.x - at.x) <= reach && std::abs(mapPoint.y - at.y) <= reach) best = avatar;
    }
    return best;
}

void LobbyAvatars::Press(engine::Vector2 mapPoint) {
    LobbyPlayerAvatar* avatar = AvatarUnder(mapPoint);
    if (!avatar) return;
    // The number is kept rather than a pointer, so an avatar that goes away during the drag is
    // simply not found by AvatarOf.
    dragged_ = avatar->PlayerNum;
    avatar->beingdrug = true;
    SpawnManager::MouseDownOnLobbyPlayer(avatar->PlayerNum);
}

void LobbyAvatars::Drag(engine::Vector2 mapPoint) {
    LobbyPlayerAvatar* avatar = AvatarOf(dragged_);
    // Outside the bounds the avatar waits at its last point inside them.
    if (avatar && MapBounds().Contains(mapPoint)) avatar->MoveTo(mapPoint.x, mapPoint.y);
}

void LobbyAvatars::Release(engine::Vector2 mapPoint) {
    // The drag ends before the drop is reported, and from then on Place positions this member
    // again.
    const int playernum = std::exchange(dragged_, 0);
    const Coord cell(engine::Vector3{mapPoint.x, mapPoint.y, 0});
    if (LobbyPlayerAvatar* avatar = AvatarOf(playernum)) {
        avatar->beingdrug = false;
        avatar->MoveTo(static_cast<float>(cell.x), static_cast<float>(cell.y));
    }
    const KickBox* kick = KickBox::Instance.get();
    // The drop is reported even if the avatar has gone, because the seat was given up at the
    // press. Without a kick box the last argument is false.
    SpawnManager::MouseUpOnLobbyPlayer(playernum, cell, kick && kick->MouseCurrentlyOverKickBox);
}

void LobbyAvatars::Sync() {
    LobbyMapParent* root = LobbyMapParent::Instance.get();
    if (root_ != LobbyMapParent::Instance) {
        // The old avatars went with the old preview.
        avatars_.clear();
        // A drag begun on the old preview must not go on with an avatar of the new one.
        dragged_ = 0;
        root_ = LobbyMapParent::Instance;
    }
    if (!root) return;
    for (auto it = avatars_.begin(); it != avatars_.end();) {
        // An entry stays only while its avatar exists and its member is in the lobby. If just the
        // avatar was lost, the entry is erased here and the loop below makes a new one.
        if (it->second && MatchManager::LobbyPlayers.contains(it->first)) {
            ++it;
            continue;
        }
        if (LobbyPlayerAvatar* gone = it->second.get()) engine::Destroy(gone->gameObject());
        it = avatars_.erase(it);
    }
    for (const PlayerMatchData& record : MatchManager::PendingMatchData().Players) {
        const auto marks = MatchManager::LobbyPlayers.find(record.Num);
        // A member needs both a match record and lobby marks. Without this test an avatar would be
        // made here only to be removed by the next pass.
        if (marks == MatchManager::LobbyPlayers.end()) continue;
        LobbyPlayerAvatar* avatar = AvatarOf(record.Num);
        if (!avatar) {
            avatar = engine::Instantiate<LobbyPlayerAvatar>(Prefabs().LobbyPlayer, &root->gameObject()->transform());
            if (!avatar) continue;
            avatars_[record.Num] = avatar;
            avatar->Init(record);
        } else if (avatar->PlayerData.Name != record.Name || avatar->PlayerData.Bod != record.Bod ||
                   avatar->PlayerData.Col != record.Col || avatar->PlayerData.Scr != record.Scr ||
                   avatar->PlayerData.Spec != record.Spec || avatar->PlayerData.SpawnPos != record.SpawnPos ||
                   avatar->PlayerData.Team != record.Team) {
            avatar->Show(record);
        }
        // ImReady plays a sound when given true, so calling it without a change would repeat the
        // sound every frame.
        if (avatar->ReadyShown() != marks->second.Ready) avatar->ImReady(marks->second.Ready);
        if (avatar->TypingShown() != marks->second.Typing) avatar->ImTyping(marks->second.Typing);
        avatar->gameObject()->SetActive(!marks->second.Hidden);
    }
}

engine::Vector2 LobbyAvatars::SpectatorSpot(const engine::Rect& mapBounds, int place) {
    // One step is 1.5 units, so places 0 and 1 stand 0.75 and 2.25 from the left edge, both 0.45
    // above the bounds' y.
    constexpr float step = LobbyPlayerAvatar::AvatarScale;
    return {mapBounds.x + (0.5f + static_cast<float>(place)) * step, mapBounds.y + 0.3f * step};
}

void LobbyAvatars::Place() {
    const engine::Rect bounds = MapBounds();
    int spectators = 0;
    for (const PlayerMatchData& record : MatchManager::PendingMatchData().Players) {
        LobbyPlayerAvatar* avatar = AvatarOf(record.Num);
        // The dragged member is skipped before the spectators are counted, so when a spectator is
        // picked up those behind it move up one place.
        if (!avatar || record.Num == dragged_) continue;
        if (record.Spec) {
            const engine::Vector2 spot = SpectatorSpot(bounds, spectators++);
            avatar->MoveTo(spot.x, spot.y);
        } else {
            avatar->PositionMe(record);
        }
    }
}
