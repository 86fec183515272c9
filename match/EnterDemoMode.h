#pragma once
// The idle watcher that enters the attract mode; the arena set-up disables it during demo
// replays. Its behaviour comes with the demo task.

#include "engine/Component.h"

class EnterDemoMode : public engine::Component {};
