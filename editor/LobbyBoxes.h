#pragma once
// The two boxes under the lobby's map preview: the spectators' strip on the left, where the
// members who watch stand, and on the host only the kick box on the right; an avatar the host
// drops on the kick box leaves the lobby.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Rect.h"

namespace engine {
class GameObject;
}  // namespace engine

class KickBox : public engine::Component {
public:
    inline static engine::Handle<KickBox> Instance;

    bool MouseCurrentlyOverKickBox = false;

protected:
    void Awake() override { Instance = this; }
    void Update() override;
    void OnDestroy() override;
};

struct LobbyBoxes {
    LobbyBoxes() = delete;

    static constexpr float KickBoxWidth = 2;

    static void Register();
    // Sizes a box made from one of the two templates: its top-left corner stays where the box
    // stands, and it reaches width and height to the right and down (map units).
    static void SetSize(engine::GameObject& box, float width, float height);
    // The area a box covers, in map units.
    static engine::Rect AreaOf(const engine::GameObject& box);
};
