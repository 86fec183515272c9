#pragma once

// Which grid of things a block joins when it is initialised.
enum class BlockTypes : int {
    Solid = 0,
    Shop = 1,
    Power = 2,
    None = 3,
};
