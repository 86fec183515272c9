#pragma once
// Keeps the lobby preview's avatars in step with the lobby: one avatar per member under the
// current preview's root (a new preview starts them afresh), seated members on their seats,
// spectators lined up in the strip below the map, ready and typing marks, a kicked member's
// avatar hidden. On the host the mouse drags them: pressed on an avatar, the member's seat is
// freed; the avatar follows the pointer inside the map's bounds; released, it snaps to the cell
// under the pointer, and the seat manager judges the drop (a free seat, a taken one to swap, the
// kick box, or anywhere else to spectate). A press on a control of the screen drags nothing.

#include <map>
#include <optional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/Rect.h"

class LobbyMapParent;
class LobbyPlayerAvatar;

class LobbyAvatars : public engine::Component {
public:
    inline static engine::Handle<LobbyAvatars> Instance;

    // The avatar of a member; null when it has none.
    LobbyPlayerAvatar* AvatarOf(int playernum) const;
    // Where the spectator at this place of the line stands (map units): one avatar apart along
    // the strip below the map, left to right in the order they joined.
    static engine::Vector2 SpectatorSpot(const engine::Rect& mapBounds, int place);
    // The member being dragged; 0 when none.
    int Dragged() const { return dragged_; }

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Sync();
    void Place();
    LobbyPlayerAvatar* AvatarUnder(engine::Vector2 mapPoint) const;
    bool OverAControl() const;
    void Press(engine::Vector2 mapPoint);
    void Drag(engine::Vector2 mapPoint);
    void Release(engine::Vector2 mapPoint);

    engine::Handle<LobbyMapParent> root_;
    std::map<int, engine::Handle<LobbyPlayerAvatar>> avatars_;
    int dragged_ = 0;
};
