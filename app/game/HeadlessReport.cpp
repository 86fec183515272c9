/*
 * Plays a match through HeadlessGame and prints the arena as JSON. PlayedArenaReport builds the
 * part shared with the online and lobby runs.
 */
#include "app/game/HeadlessReport.h"

#include <cstdio>

#include "ai/AIReport.h"
#include "app/game/ArenaStateHash.h"
#include "engine/Json.h"
#include "match/ArenaReport.h"
#include "match/PlayReport.h"

engine::Json PlayedArenaReport() {
    engine::Json report = ArenaReport::Build();
    PlayReport::AddTo(report);
    report["stateHash"] = ArenaStateHash();
    return report;
}

bool RunHeadlessReport(const ReportRequest& request, std::string& error) {
    if (request.frames < 1) {
        error = "the report needs at least one frame: the arena is built at the end of the first";
        return false;
    }
    HeadlessGame game(request.seed);
    if (!game.BeginMatch(request, error) || !game.Play(request.frames, error)) return false;
    engine::Json report = PlayedArenaReport();
    // The computer players' part is added here and not in PlayedArenaReport, so the online report
    // goes without it.
    AIReport::AddTo(report);
    std::printf("%s\n", engine::DumpJson(report).c_str());
    return true;
}
