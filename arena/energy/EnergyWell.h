#pragma once
// The energy role of a base's bank entry block: where balls enter the base's reserve and where a
// turret's or an independent shop's bank energy leaves it. The reserve pays a turret's share at
// once and the balls follow one by one (a delivery lasts at least 1.8 s, during which the same
// consumer is refused); an independent shop's purchase, paid by the search, leaves as a quick burst.

#include <vector>

#include "arena/energy/EnergyBallSource.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"

class Infrastructure;
class Pipe;

class EnergyWell : public EnergyBallSource {
public:
    static constexpr float MinDeliveryTime = 1.8f;

    engine::Handle<Pipe> PathFromBank;                     // from the bank display to this entry block
    engine::Handle<Infrastructure> Infra;                  // the base whose reserve it serves
    std::vector<engine::Handle<EnergyBlock>> WaitingList;  // consumers with a delivery under way

    bool IsBankEntry() const override { return true; }
    void Startup(Block& blok) override;
    // Ends its deliveries: no consumer keeps waiting for balls that will not come.
    void Stop() override;
    void Connect(int activeConnections) override { (void)activeConnections; }
    // One unit into the reserve (capped), shown arriving at the bank.
    void BallArrived() override;
    // A turret's bank share: ignored while that consumer's delivery runs, and for no balls.
    void RequestBalls(const EnergyPath& path, int amount, Block& dest, EnergyGrid& grid,
                      const MyDel& onlaunch) override;
    // An independent shop's purchase: amount balls after 0.15 s, 0.035 s apart.
    void RequestBallsForShop(const EnergyPath& path, int amount, Block& dest, EnergyGrid& grid,
                             const MyDel& onlaunch);
    void AlterEnergyStore(int amount);
    // Where the display's units leave and arrive.
    engine::Vector3 BankEnd() const;

private:
    engine::Routine Deliver(int amount, EnergyBallInfo record, engine::Handle<EnergyBlock> consumer);
    void EndDelivery(const engine::Handle<EnergyBlock>& consumer);
};
