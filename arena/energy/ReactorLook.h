#pragma once
// The reactor's look ("BlockART_Pgen"): the plain reactor look of the block art templates, driven
// by a PgenArt, with the reactor's symbol and the ball that grows inside it (BallMaker).

struct ReactorLook {
    ReactorLook() = delete;

    // Replaces the plain look registered under the reactor's art name, building on it; registering
    // again keeps building on the same plain look.
    static void Register();
};
