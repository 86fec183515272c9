/*
 * Moves energy between a base's reserve and the balls on the grid. Arriving balls raise the
 * reserve. A turret's request is deducted in full at once, then Deliver lowers the display and
 * emits balls one at a time, with WaitingList barring a second delivery to the same consumer until
 * EndDelivery. Shop bursts bypass both the list and the reserve.
 */
#include "arena/energy/EnergyWell.h"

#include <algorithm>

#include "arena/Block.h"
#include "arena/Infrastructure.h"
#include "arena/energy/Pipe.h"
#include "core/Constants.h"
#include "engine/Time.h"

// GridRebuild calls this again on roles already started; the early return keeps StopAllRoutines
// from cutting off a running delivery.
void EnergyWell::Startup(Block& blok) {
    if (StartedUp) return;
    EnergyBlock::Startup(blok);
    Multiplier = 9;
    betweenBallsTime = Constants::EProductionRatedPerXSecs / 9.0f;
    StopAllRoutines();
    StartRoutine(ReleaseBalls());  // its plan stays empty: this only idles
}

void EnergyWell::Stop() {
    EnergyBallSource::Stop();
    // Loops over a copy because EndDelivery erases from WaitingList, which would invalidate the
    // iteration.
    for (const auto& consumer : std::vector(WaitingList)) EndDelivery(consumer);
}

void EnergyWell::BallArrived() {
    AlterEnergyStore(Constants::EnergyBallValue);
}

void EnergyWell::AlterEnergyStore(int amount) {
    if (Infrastructure* base = Infra.get()) base->AlterEnergyAmount(amount, BankEnd());
}

engine::Vector3 EnergyWell::BankEnd() const {
    if (const Pipe* pipe = PathFromBank.get()) return pipe->BankEnd();
    return transform().position();
}

void EnergyWell::RequestBalls(const EnergyPath& path, int amount, Block& dest, EnergyGrid& grid,
                              const MyDel& onlaunch) {
    (void)grid, (void)onlaunch;  // a bank runs nothing at launch
    const engine::Handle<EnergyBlock> consumer = dest.Energon;
    if (amount <= 0 || std::find(WaitingList.begin(), WaitingList.end(), consumer) != WaitingList.end())
        return;
    WaitingList.push_back(consumer);
    Infrastructure* base = Infra.get();
    // For 3 balls the reserve drops by 3 here, while Deliver takes the display down by 1 three
    // times.
    if (base) base->AlterEnergyAmountFactually(-amount);
    if (StartRoutine(Deliver(amount, EnergyBallInfo{path, {}, &dest}, consumer))) return;
    // An entry whose object is inactive cannot deliver: nothing is paid and nobody waits.
    if (base) base->AlterEnergyAmountFactually(amount);
    EndDelivery(consumer);
}

// The record and consumer are taken by value because the routine outlives the call that started
// it.
engine::Routine EnergyWell::Deliver(int amount, EnergyBallInfo record, engine::Handle<EnergyBlock> consumer) {
    const float start = engine::Time::timeSinceLevelLoad();
    for (int ball = 0; ball < amount; ++ball) {
        // Looked up again for each ball, as the base may be gone after a wait.
        if (Infrastructure* base = Infra.get()) base->AlterEnergyAmountVisually(-1, BankEnd());
        co_await engine::WaitSeconds(Constants::EBallBankPipeTravelTime);
        EmitThisBall(record);
        co_await engine::NextFrame();
    }
    const float elapsed = engine::Time::timeSinceLevelLoad() - start;
    // A delivery that took 1.2 s waits another 0.6 s before its consumer may ask again.
    if (elapsed < MinDeliveryTime) co_await engine::WaitSeconds(MinDeliveryTime - elapsed);
    EndDelivery(consumer);
}

// The entry is erased even when the consumer no longer exists.
void EnergyWell::EndDelivery(const engine::Handle<EnergyBlock>& consumer) {
    if (EnergyBlock* role = consumer.get()) role->EnergyDueFromBank = 0;
    std::erase(WaitingList, consumer);
}

void EnergyWell::RequestBallsForShop(const EnergyPath& path, int amount, Block& dest, EnergyGrid& grid,
                                     const MyDel& onlaunch) {
    (void)grid, (void)onlaunch;
    if (amount <= 0) return;
    StartRoutine(EmitBurst(EnergyBallInfo{path, {}, &dest}, amount, Constants::EballMoveinBankTime,
                           Constants::ShopEballInterval));
}
