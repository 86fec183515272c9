/*
 * Gives each kind of energy request its own search type and runs that search within the call.
 */
#include "arena/energy/ProsumerPaths.h"

#include "arena/energy/EnergySearches.h"

namespace {

// A demand of nothing asks nobody.
template <class Search>
void Seek(Block& asker, int amount, EnergyGrid& grid) {
    // The search is a temporary that ends with this statement, so each request gets one of its
    // own; a zero or negative amount builds none.
    if (amount > 0) Search(asker, amount, grid).Run();
}

}  // namespace

void ProsumerPaths::ZaptorRequestEnergyBallsFromBank(Block& consumer, int amount, EnergyGrid& grid) {
    Seek<SearchForEnergySourcesForZaptors>(consumer, amount, grid);
}

void ProsumerPaths::ShopRequestEnergyBallsFromBank(Block& consumer, int amount, EnergyGrid& grid) {
    Seek<SearchForEnergySourceForShop>(consumer, amount, grid);
}

void ProsumerPaths::ConsumerRequestEnergyBallsFromPgens(Block& consumer, int amount, EnergyGrid& grid) {
    Seek<SearchForPgensForZaptor>(consumer, amount, grid);
}

void ProsumerPaths::BankEnergyBalls(Block& source, int amount, EnergyGrid& grid) {
    Seek<SearchForBanksForPgens>(source, amount, grid);
}
