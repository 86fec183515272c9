#pragma once
// A developer check of how a side's players are seated: as it starts it seats numberToTest empty
// records two cells in front of its own cell, facing +x, and marks every seat with a copy of
// CirclePrefab.

#include <string>

#include "engine/Component.h"

class TestAssignSpawns : public engine::Component {
public:
    std::string CirclePrefab;
    int numberToTest = 0;

protected:
    void Start() override;
};
