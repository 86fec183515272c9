#pragma once
// The attract mode's controller in the arena, enabled for demo replays. Its behaviour comes with
// the demo task.

#include "engine/Component.h"

class DemoMode : public engine::Component {};
