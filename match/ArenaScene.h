#pragma once
// The one arena scene, "Room_Arena_Protolike": every round of every match is played in a fresh
// load of it. Its builder makes the registry reset first, then the camera, the arena's managers
// and props, and last the arena registry, whose start-up builds the round.

struct ArenaScene {
    ArenaScene() = delete;

    static void Register();
    static void Build();

    // Scene data: where the main camera looks from, and the right-most point practice must show.
    static constexpr float CameraDepth = -10;
    static constexpr float PracticeRightEdgeX = 18.5f;
};
