/*
 * Builds a new list of idle turrets on each update and carries over the start time of those
 * already listed, so a count runs from the first update that found the turret idle. LongIdle reads
 * the list the last Update left.
 */
#include "ai/IdleZaptorWatch.h"

#include <algorithm>

#include "arena/Block.h"
#include "arena/zaptor/Zaptor.h"
#include "arena/zaptor/ZaptorGrid.h"

void IdleZaptorWatch::Update(int team, float now) {
    std::vector<std::pair<Coord, float>> idle;
    if (const ZaptorGrid* grid = ZaptorGrid::Instance.get())
        for (const auto& handle : grid->GetTeamsZaptors(team)) {
            const Block* block = handle.get();
            const Zaptor* role = block ? dynamic_cast<const Zaptor*>(block->Energon.get()) : nullptr;
            // damaging keeps the last shot's answer while the turret charges or starves.
            if (!role || !role->IsMuzzle() || (role->zapting && role->damaging)) continue;
            // Turrets are matched by square: one listed since 5 keeps 5, and at 25 it reaches the
            // 20 seconds LongIdle asks for.
            const auto before = std::find_if(idleSince_.begin(), idleSince_.end(),
                                             [&](const auto& entry) { return entry.first == block->Position; });
            idle.emplace_back(block->Position, before == idleSince_.end() ? now : before->second);
        }
    // Replacing the whole list drops turrets that are gone or now hurt something, so their next
    // idle spell starts from zero.
    idleSince_ = std::move(idle);
}

std::vector<Coord> IdleZaptorWatch::LongIdle(float now) const {
    std::vector<Coord> idle;
    for (const auto& [square, since] : idleSince_)
        if (now - since >= Seconds) idle.push_back(square);
    return idle;
}
