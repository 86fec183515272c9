/*
 * Keeps a team's energy elements sorted into connected groups as blocks come and go. Adding a
 * block can merge several grids into one; removing one feeds the elements of each remaining grid
 * back through AddToGrids, so a split falls out of the ordinary joining rules. A routine started
 * with the component runs the contracts over the grids that stand at that time.
 */
#include "arena/EnergyGrids.h"

#include <algorithm>

#include "arena/Block.h"
#include "arena/EnergyBlock.h"
#include "arena/energy/EnergyGrid.h"
#include "arena/energy/EnergyLines.h"
#include "core/Constants.h"
#include "core/References.h"
#include "engine/Time.h"

namespace {

EnergyLines* LinesOf(const Block* block) {
    const EnergyBlock* role = block ? block->Energon.get() : nullptr;
    return role ? role->ConnectionLines.get() : nullptr;
}

}  // namespace

void EnergyGrids::AddToGrids(Block& block) {
    EnergyBlock* role = block.Energon.get();
    if (!role || role->EGridImIn) return;  // none, or joined already (a second initialisation)
    std::vector<EnergyGrid*> takers = std::move(takers_);  // kept between calls: a rebuild makes many
    // The list still holds the last call's pointers, some perhaps to grids erased since, so it
    // must be emptied before use.
    takers.clear();
    for (const auto& grid : TheGrids)
        if (grid->ConnectNewItem(block)) takers.push_back(grid.get());
    if (takers.empty()) {
        TheGrids.push_back(std::make_shared<EnergyGrid>(block));
    } else {
        // The first taker survives and absorbs the rest: with takers A, C, D, first D and then C
        // is merged into A and erased. The position is looked up each time because takers holds
        // pointers, not places in TheGrids. A single taker starts at k = 0 and skips the loop.
        for (std::size_t k = takers.size() - 1; k >= 1; --k) {
            takers.front()->MergeIntoMe(*takers[k]);
            TheGrids.erase(TheGrids.begin() + static_cast<std::ptrdiff_t>(IndexOf(*takers[k])));
        }
    }
    takers_ = std::move(takers);
    role->Startup(block);
}

void EnergyGrids::RemoveFromGrids(Block& block) {
    if (EnergyBlock* role = block.Energon.get()) role->Stop();
    // Going down from the end keeps the places still to visit valid. With A, B, C and i = 1, B is
    // taken out and its two halves are appended, giving A, C, B1, B2; the next step is A, and the
    // new halves are not rebuilt again.
    for (std::size_t i = TheGrids.size(); i-- > 0;) {
        const std::shared_ptr<EnergyGrid> grid = TheGrids[i];
        grid->Remove(block);
        if (!grid->Elements.empty())
            ReDoGrid(*grid);
        else
            TheGrids.erase(TheGrids.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // A pipe whose cell the block had taken over carries energy again.
    if (Refs::Ref)
        if (Block* pipe = Refs::Ref->PipeGrid.GetTeamThingHere(block.Position, block.TeamNum);
            pipe && pipe != &block && pipe->Energon && !pipe->Energon->EGridImIn &&
            pipe->isActiveAndEnabled())
            AddToGrids(*pipe);
}

void EnergyGrids::ReDoGrid(EnergyGrid& grid) {
    const std::size_t index = IndexOf(grid);
    // IndexOf gives the list's size for a grid that is not in it; such a grid is left alone.
    if (index == TheGrids.size()) return;
    const std::shared_ptr<EnergyGrid> kept = TheGrids[index];  // alive while its elements are re-added
    // The old grid leaves the list first, or its own elements would be offered to it again as a
    // taker.
    TheGrids.erase(TheGrids.begin() + static_cast<std::ptrdiff_t>(index));
    if (rebuild_.CanKeep(grid, TheGrids)) {
        TheGrids.push_back(kept);  // where a grid made again would go
        rebuild_.Keep(grid);
        return;
    }
    std::vector<engine::Handle<Block>> elements;
    elements.reserve(grid.Elements.size());
    for (const auto& [cell, handle] : grid.Elements) elements.push_back(handle);
    // AddToGrids ignores an element whose EGridImIn is still set, so the old grid has to let go of
    // them all before the first is added.
    grid.ReleaseElements();
    // Holding is a pass of its own, finished before the first element is added, and the release
    // waits for the last, so the hold spans every half-built state in between.
    for (const auto& handle : elements)
        if (EnergyLines* lines = LinesOf(handle.get())) lines->Hold();
    for (const auto& handle : elements)
        if (Block* element = handle.get()) AddToGrids(*element);
    for (const auto& handle : elements)
        if (EnergyLines* lines = LinesOf(handle.get())) lines->Release();
}

int EnergyGrids::GetNetEFlow(bool bank) const {
    int net = 0;
    for (const auto& grid : TheGrids)
        if (!bank || grid->Connected()) net += grid->GetNetEProduction();
    return net;
}

int EnergyGrids::NetEFlowThisFrame(bool bank) const {
    // One slot for each value of bank, as the two sums differ. A change later in the same frame
    // shows only in the next one.
    FrameFlow& cached = flowThisFrame_[bank ? 1 : 0];
    if (cached.frame != engine::Time::frameCount()) cached = {engine::Time::frameCount(), GetNetEFlow(bank)};
    return cached.flow;
}

engine::Routine EnergyGrids::CycleEnergyGrids() {
    for (;;) {
        // By index, each grid kept alive for its pass, in case a pass changes the list.
        for (std::size_t i = 0; i < TheGrids.size(); ++i) {
            const std::shared_ptr<EnergyGrid> grid = TheGrids[i];
            grid->EstablishEnergyContracts();
        }
        // The wait follows the pass, so the first contracts are made as soon as the routine
        // starts.
        co_await engine::WaitSeconds(Constants::EnergyGridCycleInterval);
    }
}

void EnergyGrids::OnDestroy() {
    // Elements point to their grid with a plain pointer, so they are released before the grids are
    // freed.
    for (const auto& grid : TheGrids) grid->ReleaseElements();
    TheGrids.clear();
}

std::size_t EnergyGrids::IndexOf(const EnergyGrid& grid) const {
    auto found =
        std::find_if(TheGrids.begin(), TheGrids.end(), [&](const auto& g) { return g.get() == &grid; });
    return static_cast<std::size_t>(found - TheGrids.begin());
}
