#pragma once
// The arena's object templates under the template table's names: the bought blocks, the fuel
// node, the independent shop, the pipe segment, the base and the two zones, and the block art and
// explosions (BlockArtTemplates).
//
// The base ("BaseCore") stands on its Wall cell facing Right: shops selling Pgen, Wall and Zaptor
// at (0, 1), (0, 0) and (0, -1), bank entry blocks at (-2, 1) and (-2, -1) where the map's pipes
// come in, and walls between them; facing Left mirrors it. Every shop has its price slot and the
// bank its refusal glow; the income circles sit above the base and its name plate below it. The
// build cursor's template is registered alongside (BuildTemplates).

struct ArenaTemplates {
    ArenaTemplates() = delete;

    // Registering again replaces the factories.
    static void Register();
};
