#include "app/game/RoundRobin.h"

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ai/Opponents.h"
#include "app/game/HeadlessStart.h"
#include "engine/Time.h"
#include "match/GameMaster.h"

namespace {

constexpr const char* kMaps[] = {"Arena",          "ArenaWithWall", "ArenaBomberman", "ArenaMineCraft",
                                 "ArenaCentreNodes", "ArenaDiagonal", "ArenaSidewar",   "ArenaSuper"};

bool RoundOver() {
    const GameMaster* gm = GameMaster::Current();
    return gm && gm->_Match && gm->_Match->CurrentRound.RoundOver;
}


struct Tally {
    int wins = 0, losses = 0, draws = 0, ended = 0;
    float endedSeconds = 0;

    void Add(int outcome, float seconds) {  // 1 won, -1 lost, 0 at the limit
        (outcome > 0 ? wins : outcome < 0 ? losses : draws) += 1;
        if (outcome != 0) {
            ++ended;
            endedSeconds += seconds;
        }
    }
    std::string MeanLength() const {
        if (ended == 0) return "-";
        char text[32];
        std::snprintf(text, sizeof text, "%.0f s", endedSeconds / static_cast<float>(ended));
        return text;
    }
};

}  // namespace

std::optional<RoundRobinResult> PlayRoundRobinMatch(const RoundRobinPairing& pairing, const RoundRobinRun& run,
                                                    std::string& error) {
    MatchSetup setup;
    setup.map = pairing.map;
    setup.seed = run.seed;
    setup.computers = {pairing.left, pairing.right};
    HeadlessGame game(run.seed);
    if (!game.BeginMatch(setup, error)) return std::nullopt;
    if (!game.Play(run.frameLimit, error, RoundOver)) {
        error = "the arena of " + pairing.map + " could not be set up";
        return std::nullopt;
    }
    const int winner = RoundOver() ? GameMaster::Current()->_Match->winplayer : 0;
    return RoundRobinResult{winner, game.FramesPlayed(), engine::Time::timeSinceLevelLoad()};
}

std::string RunRoundRobin(const RoundRobinRun& run, std::string& error) {
    const std::vector<AIPersonas>& all = Opponents::All();
    std::map<AIPersonas, Tally> byPersona;
    std::map<std::string, Tally> byMap;
    int matches = 0;
    for (std::size_t m = 0; m < std::size(kMaps); ++m)
        for (std::size_t a = 0; a < all.size(); ++a)
            for (std::size_t b = a + 1; b < all.size(); ++b) {
                const bool firstOnLeft = m % 2 == 0;
                const AIPersonas left = firstOnLeft ? all[a] : all[b], right = firstOnLeft ? all[b] : all[a];
                const std::optional<RoundRobinResult> result = PlayRoundRobinMatch({kMaps[m], left, right}, run, error);
                if (!result) return {};
                ++matches;
                const int leftOutcome = result->winner == 1 ? 1 : result->winner == 2 ? -1 : 0;
                byPersona[left].Add(leftOutcome, result->seconds);
                byPersona[right].Add(-leftOutcome, result->seconds);
                byMap[kMaps[m]].Add(result->winner == 0 ? 0 : 1, result->seconds);
            }
    char head[200];
    std::snprintf(head, sizeof head,
                  "%d matches: every pair of the %zu personalities on each of the %zu built-in maps, "
                  "limit %.0f s, seed %llu.\n\n",
                  matches, all.size(), std::size(kMaps), run.frameLimit / 60.0, static_cast<unsigned long long>(run.seed));
    std::string table = head;
    table += "| personality | name | wins | losses | draws at the limit | mean length of its decided matches |\n";
    table += "|---|---|---|---|---|---|\n";
    for (AIPersonas persona : all) {
        const Tally& t = byPersona[persona];
        table += "| " + std::string(Opponents::EnumName(persona)) + " | " + AIPersonalities::GetPersonality(persona)->Name +
                 " | " + std::to_string(t.wins) + " | " + std::to_string(t.losses) + " | " + std::to_string(t.draws) +
                 " | " + t.MeanLength() + " |\n";
    }
    table += "\n| map | decided | draws at the limit | mean length of the decided |\n|---|---|---|---|\n";
    for (const char* map : kMaps) {
        const Tally& t = byMap[map];
        table += "| " + std::string(map) + " | " + std::to_string(t.wins) + " | " + std::to_string(t.draws) + " | " +
                 t.MeanLength() + " |\n";
    }
    return table;
}
