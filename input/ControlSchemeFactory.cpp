/*
 * Chooses a control scheme for a player and builds it around a handle to that player. The setting
 * is read when GetScheme runs, so changing it later does not alter a scheme already built; another
 * call is needed.
 */
#include "input/ControlSchemeFactory.h"

#include "core/Constants.h"
#include "input/ButtonSchemes.h"
#include "input/SchemePlayer.h"
#include "input/WalkSchemes.h"

std::unique_ptr<ControlScheme> ControlSchemeFactory::GetScheme(PlayerBase& playa) {
    const engine::Handle<PlayerBase> handle(&playa);
    // IsRemote is tested first, so the SchemePlayer lookup is made only for players who are not
    // remote.
    const bool localPerson = !playa.IsRemote() && !SchemePlayer::For(handle)->IsComputer();
    return MakeScheme(localPerson ? Constants::LocalControlScheme : ControlSchemes::Classic5Button, handle);
}

std::unique_ptr<ControlScheme> ControlSchemeFactory::MakeScheme(ControlSchemes which,
                                                                engine::Handle<PlayerBase> playa) {
    switch (which) {
        case ControlSchemes::Advanced5Button:
            return std::make_unique<Advanced5Button>(playa);
        case ControlSchemes::SixButton:
            return std::make_unique<SixButton>(playa);
        case ControlSchemes::NineButton:
            return std::make_unique<NineButton>(playa);
        case ControlSchemes::Pokemon:
            return std::make_unique<Pokemon>(playa);
        case ControlSchemes::Analog:
            return std::make_unique<Analog>(playa);
        case ControlSchemes::EightButton:
            return std::make_unique<EightButton>(playa);
        case ControlSchemes::FreeMove:
            return std::make_unique<FreeMoveScheme>(playa);
        // Covers Classic5Button itself as well as unknown values, so the caller always gets a
        // scheme and never null.
        default:
            return std::make_unique<Classic5Button>(playa);
    }
}
