#pragma once
// The busy arena the simulation and drawing benchmarks share: the default 15 x 11 playable area
// with both bases, each side with about forty blocks of its own (a pipe spine with its outer runs,
// six reactors on fuel nodes, six turrets firing across the middle, three walls that never fall),
// settled into its steady busy state. See BusyArena.cpp for the layout.

namespace engine {
class World;
}
class CameraManager;

// Builds the arena into world's scene "BenchArena" and runs 10 s of frames so that the banks
// fill, the turrets fire and about fifty balls are in flight. The framing holds the points a match
// camera would frame had the arena been loaded from a map; no camera is made.
CameraManager& BuildBusyArena(engine::World& world);

int BallsInFlight();
int FiringTurrets();
// Blocks of the team that are not part of its base.
int BlocksOfTeam(int team);
