// The guided tutorial's thirty steps, in the order they are shown.

#include "core/Constants.h"
#include "tutorial/ConTute.h"

namespace {

// Looks the key up and copies the message out; a key without an entry gives an empty message, so
// its step still exists and the script keeps its length.
MultiLangMessage Text(ConTuteMsgs key) {
    const MultiLangMessage* found = Constants::ConTuteMessages().Find(key);
    return found ? *found : MultiLangMessage();
}

}  // namespace

// Appends each step to one list through three small helpers, so the order of the calls below is
// the order of the lesson. The returned vector owns the steps.
std::vector<std::unique_ptr<ConTuteMessage>> ConTute::BuildScript() {
    using M = ConTuteMsgs;
    std::vector<std::unique_ptr<ConTuteMessage>> s;
    // Highlight and mask are optional because 0 is a real index, as the second step shows; a step
    // without one passes none.
    auto plain = [&](M key, bool immob, std::optional<int> highlight, std::optional<int> mask, bool restrict) {
        s.push_back(std::make_unique<ConTuteMessage>(Text(key), immob, highlight, mask, restrict));
    };
    auto buy = [&](M key, Things ting, int highlight) {
        s.push_back(std::make_unique<ConTuteMessageBuy>(Text(key), ting, highlight));
    };
    // The red and blue squares mirror each other: same row, columns adding up to 16, as in 3 and
    // 13 or 4 and 12.
    auto place = [&](M key, Things ting, Coord red, Coord blue, int highlight) {
        s.push_back(std::make_unique<ConTuteMessagePlace>(Text(key), ting, red, blue, highlight));
    };
    const auto none = std::nullopt;
    plain(M::RUReady, true, none, none, false);
    plain(M::ThisEbank, true, 0, 0, true);
    plain(M::StoreEhere, true, 0, 0, false);
    plain(M::ThisShop, true, 1, 1, false);
    plain(M::BuyBlocksHere, true, 1, 1, false);
    plain(M::BlocksCostE, true, none, none, false);
    plain(M::ThesePrices, true, 2, 2, false);
    plain(M::ThisIsYourIncomeGauge, true, 10, 3, false);
    plain(M::GaugeShowsZeroIncome, true, 10, 3, false);
    // From here on no plain step sets immob. The demo build swaps in the gamepad wording for this
    // step and the next.
    plain(Constants::DemoBuild ? M::MoveControlsGamePad : M::MoveControls, false, none, none, false);
    plain(Constants::DemoBuild ? M::ActionControlsGamePad : M::ActionControls, false, none, none, false);
    buy(M::BuyReactor, Things::Pgen, 3);
    place(M::PlaceReactor, Things::Pgen, {3, 8}, {13, 8}, 4);
    plain(M::ReactorOnFuelMakesE, false, none, none, false);
    plain(M::YourReactorMakingE, false, none, none, false);
    plain(M::ReactorNotConnected, false, none, none, false);
    buy(M::BuyWall, Things::Wall, 5);
    // One row on from the reactor, (3, 9) against (3, 8), so the two blocks touch.
    place(M::PlaceWall, Things::Wall, {3, 9}, {13, 9}, 6);
    plain(M::ReactorNowConnected, false, none, none, false);
    plain(M::UAreEarning, false, none, none, false);
    s.push_back(std::make_unique<ConTuteMessageSecondReactor>(Text(M::BuildAnotherReactor), 7));
    plain(M::GaugeShowsTwoIncome, false, 10, 3, false);
    plain(M::GoalIsDestroy, false, none, none, false);
    buy(M::BuyZaptor, Things::Zaptor, 8);
    place(M::PlaceZaptor, Things::Zaptor, {4, 1}, {12, 1}, 9);
    plain(M::ZaptorsConsume, false, none, none, false);
    plain(M::GaugeShowsOneIncomeNow, false, 10, 3, false);
    plain(M::IfGuageIsPink, false, 10, 3, false);
    plain(M::SellZaptors, false, none, none, false);
    plain(M::PlayOn, false, none, none, false);
    return s;
}
