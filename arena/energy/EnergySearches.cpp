/*
 * Matches a block's demand with the sources on its grid and sets the balls moving. Run is shared:
 * it turns the source map into positions in the search order and walks them in that sequence,
 * while SuccessCheck reads what each source offers and passes a share to RequestBalls. The
 * subclasses change where sources are looked up, what counts as available, and who pays and sends.
 * They all work on requiredEnergy, which each RequestBalls has to lower, because the walk stops
 * early only when it falls below 1.
 */
#include "arena/energy/EnergySearches.h"

#include <algorithm>
#include <vector>

#include "arena/Block.h"
#include "arena/EnergyBlock.h"
#include "arena/Infrastructure.h"
#include "arena/energy/EnergyGrid.h"
#include "arena/energy/EnergyWell.h"
#include "arena/energy/SearchOrder.h"

namespace {

// Null when the cell has no entry; a stored handle may also yield null, so callers test the result
// before using it.
Block* EntryAt(const EnergyGrid::BlockMap& map, Coord cord) {
    auto found = map.find(cord);
    return found == map.end() ? nullptr : found->second.get();
}

}  // namespace

void SearchForEnergySourcesForZaptors::Run() {
    // Holding the shared pointer keeps the order alive until the last request, since visits and
    // paths are read from it throughout the walk.
    const std::shared_ptr<const SearchOrder> order = grid.SearchOrderFrom(consumer.Position);
    // Only a source's cell can meet the demand, so the sources are taken in the order's sequence
    // rather than every visit walked: the cost follows the sources, not the grid's size.
    // The list's storage is kept from search to search (every turret searches every cycle).
    static thread_local std::vector<std::size_t> spare;
    // Moving the list out leaves spare empty, so a search started on this thread from within a
    // request would work on its own list and not disturb this one.
    std::vector<std::size_t> visits = std::move(spare);
    visits.clear();
    // A negative visit means the order does not hold that cell, so the source is skipped.
    for (const auto& [cell, source] : Sources())
        if (const int visit = order->VisitOf(cell); visit >= 0) visits.push_back(static_cast<std::size_t>(visit));
    // The map yields cells in its own sequence; ascending visit numbers bring back the search
    // order's.
    std::sort(visits.begin(), visits.end());
    for (std::size_t visit : visits)
        if (SuccessCheck(*order, visit)) break;
    spare = std::move(visits);
}

// True once the demand is met. With 5 wanted and 3 available, 3 are requested and 2 stay open, so
// the walk goes on; a next source offering 4 is asked for min(2, 4) = 2 and ends it.
bool SearchForEnergySourcesForZaptors::SuccessCheck(const SearchOrder& order, std::size_t visit) {
    const Coord cell = order.Visits()[visit].cell;
    const int available = GetESourceAvailableE(cell);
    if (available < 1) return false;
    if (EnergyBlock* energon = GetESourceEnergon(cell))
        RequestBalls(std::min(requiredEnergy, available), order, visit, *energon);
    return requiredEnergy < 1;
}

const EnergyPath& SearchForEnergySourcesForZaptors::GetPathFromESource(const SearchOrder& order,
                                                                       std::size_t visit, bool reverse) {
    return order.PathTo(visit, reverse);
}

Infrastructure* SearchForEnergySourcesForZaptors::BankBase(Coord cord) const {
    const Block* bank = EntryAt(grid.BankBlocks, cord);
    return bank ? bank->Infra.get() : nullptr;
}

const EnergyGrid::BlockMap& SearchForEnergySourcesForZaptors::Sources() const {
    return grid.BankBlocks;
}

int SearchForEnergySourcesForZaptors::GetESourceAvailableE(Coord cord) const {
    const Infrastructure* base = BankBase(cord);
    return base ? base->EnergyReserve : 0;
}

EnergyBlock* SearchForEnergySourcesForZaptors::GetESourceEnergon(Coord cord) const {
    const Block* bank = EntryAt(grid.BankBlocks, cord);
    return bank ? bank->Energon.get() : nullptr;
}

// A bank already delivering to this consumer refuses without telling the search: it still counts.
void SearchForEnergySourcesForZaptors::RequestBalls(int amount, const SearchOrder& order, std::size_t visit,
                                                    EnergyBlock& energon) {
    requiredEnergy -= amount;
    energon.RequestBalls(GetPathFromESource(order, visit, true), amount, consumer, grid, {});
}

const EnergyGrid::BlockMap& SearchForPgensForZaptor::Sources() const {
    return grid.ActivePgens;
}

int SearchForPgensForZaptor::GetESourceAvailableE(Coord cord) const {
    const EnergyBlock* role = GetESourceEnergon(cord);
    return role ? role->MyEnergy : 0;
}

EnergyBlock* SearchForPgensForZaptor::GetESourceEnergon(Coord cord) const {
    const Block* pgen = EntryAt(grid.ActivePgens, cord);
    return pgen ? pgen->Energon.get() : nullptr;
}

void SearchForPgensForZaptor::RequestBalls(int amount, const SearchOrder& order, std::size_t visit,
                                           EnergyBlock& energon) {
    requiredEnergy -= amount;
    // Committed at once, so a later search reads only the rest: a reactor with 6 that is asked for
    // 4 then offers 2.
    energon.MyEnergy -= amount;
    energon.RequestBalls(GetPathFromESource(order, visit, true), amount, consumer, grid, {});
}

// Here "available" means room in the base, so the shared walk fills banks in order and passes over
// full ones.
int SearchForBanksForPgens::GetESourceAvailableE(Coord cord) const {
    const Infrastructure* base = BankBase(cord);
    return base ? base->GetCapacityLeft() : 0;
}

// The giver plans or bursts the balls itself; the base gains as they arrive.
void SearchForBanksForPgens::RequestBalls(int amount, const SearchOrder& order, std::size_t visit,
                                          EnergyBlock& energon) {
    requiredEnergy -= amount;
    Block* bank = energon.GetBlock();
    EnergyBlock* giver = consumer.Energon.get();
    // The roles are swapped: the consumer sends and the bank entry receives, so the path is taken
    // unreversed, from the consumer to the bank.
    if (bank && giver) giver->RequestBalls(GetPathFromESource(order, visit, false), amount, *bank, grid, {});
}

void SearchForEnergySourceForShop::RequestBalls(int amount, const SearchOrder& order, std::size_t visit,
                                                EnergyBlock& energon) {
    requiredEnergy -= amount;
    auto* well = dynamic_cast<EnergyWell*>(&energon);
    if (!well) return;
    // Paid here because RequestBallsForShop only sends balls and leaves the reserve alone.
    if (Infrastructure* base = BankBase(order.Visits()[visit].cell))
        base->AlterEnergyAmount(-amount, well->BankEnd());
    well->RequestBallsForShop(GetPathFromESource(order, visit, true), amount, consumer, grid, {});
}
