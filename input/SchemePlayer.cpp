/*
 * Decides how a scheme reaches its player. For checks the component's type once: a Player gets the
 * MatchSchemePlayer adapter, and any other component is wrapped in a HandleSchemePlayer that
 * forwards to the component's own SchemePlayer side. The wrapper keeps just a handle and looks its
 * target up again per call, commands through Live and queries through Ask.
 */
#include "input/SchemePlayer.h"

#include "input/MatchSchemePlayer.h"
#include "match/Player.h"

namespace {

// A player component that answers for itself (a stand-in player), while it is alive; idle and
// deaf once it is gone.
class HandleSchemePlayer final : public SchemePlayer {
public:
    explicit HandleSchemePlayer(engine::Handle<PlayerBase> player) : player_(player) {}

    bool Moving() const override { return Ask(&SchemePlayer::Moving, false); }
    Direction Facing() const override { return Ask(&SchemePlayer::Facing, Direction::Up); }
    bool FirstFreeFrame() const override { return Ask(&SchemePlayer::FirstFreeFrame, false); }
    void LocalMove(Direction dir) override {
        if (SchemePlayer* me = Live()) me->LocalMove(dir);
    }
    void LocalTurn(Direction dir) override {
        if (SchemePlayer* me = Live()) me->LocalTurn(dir);
    }
    void ActualTurn(Direction dir, bool tellothers, bool dontactuallyturn) override {
        if (SchemePlayer* me = Live()) me->ActualTurn(dir, tellothers, dontactuallyturn);
    }
    void MoveFree(engine::Vector2 stickvecNormal, float magnitude, float turnthresh, float movemin,
                  float movemax) override {
        if (SchemePlayer* me = Live()) me->MoveFree(stickvecNormal, magnitude, turnthresh, movemin, movemax);
    }
    void Action() override {
        if (SchemePlayer* me = Live()) me->Action();
    }
    bool AreYeHoldin() const override { return Ask(&SchemePlayer::AreYeHoldin, false); }
    // A player that is gone counts as dead, so nothing feeds it.
    bool IAmDead() const override { return Ask(&SchemePlayer::IAmDead, true); }
    bool IsComputer() const override { return Ask(&SchemePlayer::IsComputer, false); }
    ControlScheme* CurrentScheme() const override {
        return Ask(&SchemePlayer::CurrentScheme, static_cast<ControlScheme*>(nullptr));
    }

private:
    // A cast across from PlayerBase: a live component that does not implement SchemePlayer gives
    // null too, and so counts as gone.
    SchemePlayer* Live() const { return dynamic_cast<SchemePlayer*>(player_.get()); }
    // Takes the query as a member pointer and calls it on the live target. Without a target
    // whenGone is the answer: true for IAmDead, false for Moving.
    template <class R>
    R Ask(R (SchemePlayer::*query)() const, R whenGone) const {
        const SchemePlayer* me = Live();
        return me ? (me->*query)() : whenGone;
    }

    engine::Handle<PlayerBase> player_;
};

}  // namespace

std::unique_ptr<SchemePlayer> SchemePlayer::For(engine::Handle<PlayerBase> player) {
    // An empty handle fails this cast and gets the HandleSchemePlayer, which reads as gone.
    if (auto* matchPlayer = dynamic_cast<Player*>(player.get()))
        return std::make_unique<MatchSchemePlayer>(engine::Handle<Player>(matchPlayer));
    return std::make_unique<HandleSchemePlayer>(player);
}
