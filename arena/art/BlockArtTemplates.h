#pragma once
// The arena's art templates: the look of each block kind ("BlockART_Wall", "BlockART_InertBlock",
// "BlockART_SuperInertBlock", "BlockART_Pgen", "BlockART_Zaptor", "BlockART_IndieShop"), the
// team-coloured explosions ("KruvBlockSplosion", "KruvPlayerSplosion"), the plain one
// ("Splosion") with its wider form for a character's death ("PlayerDeath"), and the base's look.
// Every block look shakes on hits, stands on a grey plinth (hidden in a shop) and shows wear and a
// health bar once it has lost hit points. Registers the game's palette table as "Colours" too,
// unless a palette template is registered already.
//
// The turret's look is the turret's own (ZaptorArt), built here with the shared parts. Registered
// before the energy templates, so those may replace a look of their own.

namespace engine {
class GameObject;
}
class BlockArt;

struct BlockArtTemplates {
    BlockArtTemplates() = delete;

    // Registering again replaces the factories.
    static void Register();
    // The base's look on its art object (the base's centre cell): a slab over the three by three
    // cells with counters under the shops, and a health bar along its top.
    static BlockArt& AddBaseArt(engine::GameObject& object);
    // The reactor's look built onto art (a BlockArt or a subclass on the look's root), grey until
    // a team tints it. Returns the body, where further parts go.
    static engine::GameObject& AddReactorLook(BlockArt& art);
};
