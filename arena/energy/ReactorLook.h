#pragma once
// The reactor's look ("BlockART_Pgen"): the block art templates' reactor look built onto a PgenArt,
// with the reactor's symbol and the ball that grows inside it (BallMaker).

struct ReactorLook {
    ReactorLook() = delete;

    // Replaces the plain reactor look; registered after the block art templates.
    static void Register();
};
