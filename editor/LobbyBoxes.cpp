/*
 * Registers the templates for the two lobby boxes and sizes the boxes made from them. A box is a
 * root with a backing and a label, and the backing's scale is the only record of its size: SetSize
 * writes it and AreaOf reads it back. KickBox relies on AreaOf to tell whether the pointer is over
 * it.
 */
#include "editor/LobbyBoxes.h"

#include "core/Prefabs.h"
#include "editor/EditorLook.h"
#include "editor/MapCamera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/RendererFigures.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace {

// The box's size lives in its backing's scale; the label sits in its middle.
struct BoxParts {
    engine::Transform* backing = nullptr;
    engine::Transform* label = nullptr;
};

// Parts are found by child name, so these names must match the ones BuildBox gives. A part that is
// not found stays null, and the callers check for that.
BoxParts PartsOf(const engine::GameObject& box) {
    BoxParts parts;
    for (engine::Transform* child : box.transform().children()) {
        if (child->gameObject()->name() == "Backing") parts.backing = child;
        if (child->gameObject()->name() == "Label") parts.label = child;
    }
    return parts;
}

void BuildBox(engine::GameObject& root, const char* text, const engine::Color& colour) {
    // The offset puts the top-left corner of a unit square on the root, the same rule SetSize
    // keeps for other sizes.
    EditorLook::Sprite(root.transform(), "Square", colour, {0.5f, -0.5f, 0.5f}, {1, 1, 1}, -1)
        ->gameObject()->SetName("Backing");
    engine::GameObject* label = engine::CreateGameObject("Label", &root.transform());
    auto* mesh = label->AddComponent<engine::TextMesh>();
    mesh->text = text;
    mesh->characterSize = 0.3f;
    mesh->anchor = engine::TextAnchor::MiddleCenter;
    mesh->color = engine::Color(1, 1, 1, 0.55f);
    mesh->sortingLayerName = "ontop";
}

}  // namespace

void KickBox::Update() {
    const MapCamera* cam = MapCamera::Instance.get();
    // The pointer is converted to map units to match AreaOf. Without a map camera there is no
    // point, and the flag becomes false.
    const std::optional<engine::Vector2> at = cam ? cam->MapPointAt(engine::Input::mousePosition()) : std::nullopt;
    MouseCurrentlyOverKickBox = at && LobbyBoxes::AreaOf(*gameObject()).Contains(*at);
}

void KickBox::OnDestroy() {
    // If a newer box has already taken Instance, the old one must not clear it.
    if (Instance == this) Instance = nullptr;
}

void LobbyBoxes::Register() {
    const Prefabs& names = EditorLook::Names();
    engine::Templates::Register(names.LobbySpectatorBox, [](engine::GameObject& root) {
        BuildBox(root, "Spectators", engine::Color(1, 1, 1, 0.06f));
    });
    engine::Templates::Register(names.LobbyKickBox, [](engine::GameObject& root) {
        BuildBox(root, "Kick", engine::Color(0.9f, 0.15f, 0.1f, 0.35f));
        root.AddComponent<KickBox>();
    });
}

void LobbyBoxes::SetSize(engine::GameObject& box, float width, float height) {
    const BoxParts parts = PartsOf(box);
    if (parts.backing) {
        parts.backing->SetLocalScale({width, height, 1});
        // The backing is placed by its centre: a box 2 wide and 4 high has it at (1, -2), which
        // keeps the top-left corner on the root.
        parts.backing->SetLocalPosition({width / 2, -height / 2, 0.5f});
    }
    if (parts.label) parts.label->SetLocalPosition({width / 2, -height / 2, 0});
}

// Converts a top-left corner into a rectangle that starts at the bottom left: a 2 by 4 box at (10,
// 0) covers x 10 to 12 and y -4 to 0. The local position keeps the result in map units wherever
// the map's root stands. A box with no backing counts as 1 by 1.
engine::Rect LobbyBoxes::AreaOf(const engine::GameObject& box) {
    const BoxParts parts = PartsOf(box);
    const engine::Vector3 corner = box.transform().localPosition();
    const engine::Vector3 size = parts.backing ? parts.backing->localScale() : engine::Vector3{1, 1, 1};
    return {corner.x, corner.y - size.y, size.x, size.y};
}
