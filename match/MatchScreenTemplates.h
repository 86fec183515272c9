#pragma once
// The templates of the match's screens: the count-in's versus splash, the win/lose screen with its
// two sides and their rematch ticks, and the win/lose menu. Their art is drawn later.

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

struct MatchScreenTemplates {
    MatchScreenTemplates() = delete;

    // Registering again replaces the factories.
    static void Register();

    // A centred line of the given height in world units, its middle y above the parent's centre,
    // over the arena.
    static engine::TextMesh* Label(const char* name, engine::GameObject& parent, float y, float height);
};
