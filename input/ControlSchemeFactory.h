#pragma once
// Which scheme a player gets: local people the one the control-scheme setting names, remote and
// computer players always Classic5Button.

#include <memory>

#include "core/ControlPrefsKeys.h"
#include "core/PlayerBase.h"
#include "core/services/ControlScheme.h"

struct ControlSchemeFactory {
    ControlSchemeFactory() = delete;

    // A new scheme for the player, all its press state cleared.
    static std::unique_ptr<ControlScheme> GetScheme(PlayerBase& playa);
    // A value outside the eight schemes gives Classic5Button.
    static std::unique_ptr<ControlScheme> MakeScheme(ControlSchemes which, engine::Handle<PlayerBase> playa);
};
