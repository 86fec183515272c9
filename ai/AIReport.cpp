/*
 * Builds the computer players' part of the headless report by asking each controller to describe
 * its strategy and running tasks.
 */
#include "ai/AIReport.h"

#include "ai/AIController.h"
#include "core/References.h"
#include "match/Player.h"

void AIReport::AddTo(engine::Json& report) {
    // Created as an array, so the report holds an empty list when there is no arena or no computer
    // player.
    engine::Json computers = engine::Json::array();
    if (Refs::Ref)
        for (const auto& [num, handle] : Refs::Ref->Players) {
            const auto* player = static_cast<const Player*>(handle.get());
            const auto* controller = player ? dynamic_cast<const AIController*>(player->_AIController.get()) : nullptr;
            if (!controller) continue;
            computers.push_back({{"player", num},
                                 {"personality", controller->Personality().Name},
                                 {"strategy", controller->DescribeStrategy()},
                                 {"task", controller->DescribeTask()}});
        }
    report["computers"] = computers;
}
