#pragma once
// Scene components that could show the computer player's thinking on the grid squares: the costs
// of a search, the squares of a planned connection, its decision tree and a search node's values.
// The computer player marks squares through the static helpers; marking shows nothing in this
// game, so the grids keep no cells.

#include <map>
#include <string>

#include "core/Coord.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"
#include "engine/RendererFigures.h"

class AIController;

// One number cell: a cost with at most one decimal, red at 1 through yellow to green at 20.
class PathVisualiser : public engine::Component {
public:
    engine::Handle<engine::TextMesh> TMesh;  // its renderer, too

    void SetValue(float value);
    void Blank();
};

class PathVisualiserGrid : public engine::Component {
public:
    static inline engine::Handle<PathVisualiserGrid> Instance;
    std::string NumberTemplate;
    std::map<Coord, engine::Handle<PathVisualiser>> grid;

    void SetOne(Coord pos, float value) { (void)pos, (void)value; }
    void ResetGrid() {}
    // Marks through the scene's grid; skipped when there is none.
    static void Mark(Coord pos, float value);

protected:
    void Awake() override { Instance = this; }
};

class ConnectionVisualiserGrid : public engine::Component {
public:
    static inline engine::Handle<ConnectionVisualiserGrid> Instance;
    static constexpr engine::Color Planned = engine::Color::gray();     // a wall of a connection
    static constexpr engine::Color Refused = engine::Color::magenta();  // an energy block refusing the side
    std::string SquareTemplate;
    std::map<Coord, engine::Handle<engine::MeshRenderer>> grid;

    void SetOne(Coord pos, engine::Color col) { (void)pos, (void)col; }
    void ResetGrid() {}
    static void Mark(Coord pos, engine::Color col);

protected:
    void Awake() override { Instance = this; }
};

// Would draw the decision tree of a computer player; draws nothing.
class DecisionTreeVisualiser : public engine::Component {
public:
    static constexpr float height = 30.0f;
    int PlayerNum = 0;
    engine::Handle<AIController> controller;
};

// The three values of a search node.
class astarinfo : public engine::Component {
public:
    engine::Handle<engine::TextMesh> G, H, F;
};
