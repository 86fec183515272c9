#pragma once
// A slider made of floor tiles in the walkable rooms: stepping on tile i calls DoThis(i).

#include <memory>
#include <vector>

#include "core/Callbacks.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "match/StepOnDo.h"

class MySlider : public engine::Component {
public:
    IntDel DoThis;  // read when a tile is stepped on, so its receiver may bind it later
    std::vector<engine::Handle<StepOnDo>> Steps;
    std::vector<std::shared_ptr<StepOnDoListener>> Listeners;

protected:
    void Start() override;
};
