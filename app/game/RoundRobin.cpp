/*
 * Plays pairs of computer personalities against each other, each match in its own process, and
 * sums up the results as Markdown tables. RunRoundRobin first fixes the list of pairings; an index
 * into it is the job number and the slot in results. The child plays the match and sends it back
 * as the text of AnswerOf, which ResultOf reads in the parent, so those two must change together.
 * Table then walks pairings and results side by side. A stop request and a failed match end the
 * run through the same test, but a stop still gives a table of what was played.
 */
#include "app/game/RoundRobin.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <sstream>
#include <thread>

#include "ai/AIController.h"
#include "ai/Opponents.h"
#include "app/game/HeadlessStart.h"
#include "app/game/MatchProcesses.h"
#include "arena/Block.h"
#include "core/References.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "match/GameMaster.h"
#include "match/Player.h"

namespace {

// The maps played when the run names none. Their order matters, since the sides swap from one map
// to the next.
constexpr const char* kMaps[] = {"Arena",          "ArenaWithWall", "ArenaBomberman", "ArenaMineCraft",
                                 "ArenaCentreNodes", "ArenaDiagonal", "ArenaSidewar",   "ArenaSuper"};

// Set from the signal handler or StopRoundRobin and polled by the run, so it has to be atomic.
std::atomic<bool> stopAsked{false};

void AskToStop(int) { stopAsked = true; }

// False while there is no GameMaster or no match yet, which lets it be asked at any stage of a
// match.
bool RoundOver() {
    const GameMaster* gm = GameMaster::Current();
    return gm && gm->_Match && gm->_Match->CurrentRound.RoundOver;
}

// A computer player's own block stands where it buys.
bool OwnShopBlocked() {
    if (!Refs::Ref) return false;
    for (const auto& [num, handle] : Refs::Ref->Players) {
        const Player* player = dynamic_cast<const Player*>(handle.get());
        const AIController* ai = player ? dynamic_cast<const AIController*>(player->_AIController.get()) : nullptr;
        // Players without a computer controller are passed over; only a block belonging to the
        // same player number counts.
        if (!ai) continue;
        for (Coord shop : {ai->ShopPosPgen(), ai->ShopPosWall(), ai->ShopPoszaptor()})
            if (Refs::Ref->_SolidsGrid.GetMyBlockHere(shop, num)) return true;
    }
    return false;
}

std::vector<AIPersonas> PersonalitiesOf(const RoundRobinRun& run) {
    // An empty choice means all personalities. Pairings and table both ask here, so they agree on
    // the set and its order.
    return run.personalities.empty() ? Opponents::All() : run.personalities;
}

// What a match process sends back: "W F S B", or "! reason".
std::string AnswerOf(const std::optional<RoundRobinResult>& result, const std::string& error) {
    if (!result) return "! " + error;
    char text[96];
    // Nine significant digits bring a float back unchanged, so the means do not suffer from the
    // trip through text.
    std::snprintf(text, sizeof text, "%d %d %.9g %d", result->winner, result->frames, result->seconds,
                  result->ownShopBlocked ? 1 : 0);
    return text;
}

std::optional<RoundRobinResult> ResultOf(const std::string& answer, std::string& error) {
    // The mark cannot be confused with a result, which starts with the winner's number.
    if (answer.rfind("! ", 0) == 0) {
        error = answer.substr(2);
        return std::nullopt;
    }
    RoundRobinResult result;
    int blocked = 0;
    std::istringstream in(answer);
    // All four values must be read; an empty or cut answer becomes an error and not a result with
    // zeros.
    if (!(in >> result.winner >> result.frames >> result.seconds >> blocked)) {
        error = "a match process sent no result";
        return std::nullopt;
    }
    result.ownShopBlocked = blocked != 0;
    return result;
}

struct Tally {
    int wins = 0, losses = 0, draws = 0, ended = 0;
    float endedSeconds = 0;

    void Add(int outcome, float seconds) {  // 1 won, -1 lost, 0 at the limit
        (outcome > 0 ? wins : outcome < 0 ? losses : draws) += 1;
        // Matches that ran to the limit count as draws but stay out of the mean: wins after 40 s
        // and 60 s and one draw give a mean of 50 s.
        if (outcome != 0) {
            ++ended;
            endedSeconds += seconds;
        }
    }
    std::string MeanLength() const {
        // Avoids a division by zero when nothing was decided.
        if (ended == 0) return "-";
        char text[32];
        std::snprintf(text, sizeof text, "%.0f s", endedSeconds / static_cast<float>(ended));
        return text;
    }
};

std::string Table(const RoundRobinRun& run, const std::vector<RoundRobinPairing>& pairings,
                  const std::vector<std::optional<RoundRobinResult>>& results, int played) {
    const std::vector<AIPersonas> all = PersonalitiesOf(run);
    std::map<AIPersonas, Tally> byPersona;
    std::map<std::string, Tally> byMap;
    std::vector<std::string> maps;
    Tally overall;
    int blocked = 0;
    for (std::size_t i = 0; i < pairings.size(); ++i) {
        const RoundRobinPairing& pairing = pairings[i];
        // byMap sorts by name, so maps separately keeps the order of play for the table's rows.
        if (byMap.find(pairing.map) == byMap.end()) maps.push_back(pairing.map);
        // The entry is made before the missing result is skipped, so a map keeps its row even when
        // a stop left it unplayed.
        Tally& onMap = byMap[pairing.map];
        if (!results[i]) continue;
        const RoundRobinResult& result = *results[i];
        // Player 1 is the left side and player 2 the right. The right side gets the negated
        // outcome below, so one match adds a win to one personality and a loss to the other, or a
        // draw to both.
        const int leftOutcome = result.winner == 1 ? 1 : result.winner == 2 ? -1 : 0;
        byPersona[pairing.left].Add(leftOutcome, result.seconds);
        byPersona[pairing.right].Add(-leftOutcome, result.seconds);
        // For maps and the overall count, 1 means decided by either side, so their wins are read
        // as decided matches further down.
        onMap.Add(result.winner == 0 ? 0 : 1, result.seconds);
        overall.Add(result.winner == 0 ? 0 : 1, result.seconds);
        blocked += result.ownShopBlocked ? 1 : 0;
    }
    char head[300];
    // The limit is kept in frames and shown in seconds at 60 frames a second: 18000 frames are 300
    // s.
    if (run.generated > 0)
        std::snprintf(head, sizeof head,
                      "%d matches on generated maps (map seeds 1 to %d, the pairs of the %zu personalities in turn), "
                      "limit %.0f s.\n\n",
                      played, run.generated, all.size(), run.frameLimit / 60.0);
    else
        std::snprintf(head, sizeof head,
                      "%d matches: every pair of the %zu personalities on each of %zu maps, limit %.0f s, seed %llu.\n\n",
                      played, all.size(), maps.size(), run.frameLimit / 60.0,
                      static_cast<unsigned long long>(run.seed));
    std::string table = head;
    table += "| personality | name | wins | losses | draws at the limit | mean length of its decided matches |\n";
    table += "|---|---|---|---|---|---|\n";
    for (AIPersonas persona : all) {
        const Tally& t = byPersona[persona];
        table += "| " + std::string(Opponents::EnumName(persona)) + " | " + AIPersonalities::GetPersonality(persona)->Name +
                 " | " + std::to_string(t.wins) + " | " + std::to_string(t.losses) + " | " + std::to_string(t.draws) +
                 " | " + t.MeanLength() + " |\n";
    }
    char share[160];
    // The share is worked out only when something was played, so a run stopped at once shows 0%.
    std::snprintf(share, sizeof share, "\n%d of %d decided (%.0f%%), mean length %s; a computer player blocked its own "
                  "shop in %d.\n", overall.wins, played, played ? 100.0 * overall.wins / played : 0.0,
                  overall.MeanLength().c_str(), blocked);
    table += share;
    // Generated matches all carry the same map name, so a table by map would have a single row.
    if (run.generated > 0) return table;
    table += "\n| map | decided | draws at the limit | mean length of the decided |\n|---|---|---|---|\n";
    for (const std::string& map : maps) {
        const Tally& t = byMap[map];
        table += "| " + map + " | " + std::to_string(t.wins) + " | " + std::to_string(t.draws) + " | " +
                 t.MeanLength() + " |\n";
    }
    return table;
}

// "37/224 matches, 12 s, about 61 s left" on standard error: rewritten in place on a terminal,
// else a line at every tenth.
class ProgressLine {
public:
    explicit ProgressLine(int total) : total_(total), terminal_(isatty(STDERR_FILENO) != 0) {}

    void Show(int done) {
        // Prints when the count of whole tenths goes up: of 224 matches, the 22nd gives 220 / 224
        // = 0 and the 23rd gives 230 / 224 = 1, so the 23rd prints. The last match always does. It
        // is called only after a match has finished, so total_ is not zero.
        if (!terminal_ && done != total_ && done * 10 / total_ == (done - 1) * 10 / total_) return;
        const double elapsed = std::chrono::duration<double>(Clock::now() - start_).count();
        // Assumes the remaining matches take as long on average as those done, counted in elapsed
        // time, so matches running side by side are already allowed for.
        const double left = done > 0 ? elapsed / done * (total_ - done) : 0;
        // The spaces at the end cover what is left of a longer line before it; the last line ends
        // with a newline so that later output starts afresh.
        std::fprintf(stderr, "%sround robin: %d/%d matches, %.0f s, about %.0f s left%s", terminal_ ? "\r" : "", done,
                     total_, elapsed, left, terminal_ && done < total_ ? "   " : "\n");
        std::fflush(stderr);
    }

private:
    using Clock = std::chrono::steady_clock;
    int total_;
    bool terminal_;
    Clock::time_point start_ = Clock::now();
};

void PrintMatchLine(const RoundRobinPairing& pairing, const RoundRobinResult& result) {
    const std::string outcome = result.winner == 0 ? "draw at the limit" : "won by player " + std::to_string(result.winner);
    std::printf("%s seed %llu: %s (left) against %s (right), %s after %.1f s%s\n", pairing.map.c_str(),
                static_cast<unsigned long long>(pairing.seed), Opponents::EnumName(pairing.left),
                Opponents::EnumName(pairing.right), outcome.c_str(), result.seconds,
                result.ownShopBlocked ? ", own shop blocked" : "");
    // Flushed after each match so that the lines appear at once even when the output goes to a
    // file or pipe.
    std::fflush(stdout);
}

}  // namespace

std::vector<RoundRobinPairing> RoundRobinPairings(const RoundRobinRun& run) {
    const std::vector<AIPersonas> all = PersonalitiesOf(run);
    std::vector<std::pair<AIPersonas, AIPersonas>> pairs;
    // Each pair appears once and no personality meets itself: 4 personalities give 6 pairs.
    for (std::size_t a = 0; a < all.size(); ++a)
        for (std::size_t b = a + 1; b < all.size(); ++b) pairs.emplace_back(all[a], all[b]);
    std::vector<RoundRobinPairing> pairings;
    if (run.generated > 0) {
        for (int m = 0; m < run.generated && !pairs.empty(); ++m) {
            // The pairs are taken in turn and the sides swap after each full round of them. With 6
            // pairs, m = 7 takes pair 1 with its second personality on the left, and map seed 8.
            const auto& [first, second] = pairs[static_cast<std::size_t>(m) % pairs.size()];
            const bool firstOnLeft = static_cast<std::size_t>(m) / pairs.size() % 2 == 0;
            pairings.push_back({"Procedural", firstOnLeft ? first : second, firstOnLeft ? second : first,
                                static_cast<std::uint64_t>(m + 1)});
        }
        return pairings;
    }
    const std::vector<std::string> maps = run.maps.empty() ? std::vector<std::string>(std::begin(kMaps), std::end(kMaps))
                                                           : run.maps;
    for (std::size_t m = 0; m < maps.size(); ++m)
        for (const auto& [first, second] : pairs) {
            // Sides alternate by map, so over an even number of maps each personality of a pair
            // plays left as often as right.
            const bool firstOnLeft = m % 2 == 0;
            pairings.push_back({maps[m], firstOnLeft ? first : second, firstOnLeft ? second : first, run.seed});
        }
    return pairings;
}

std::optional<RoundRobinResult> PlayRoundRobinMatch(const RoundRobinPairing& pairing, const RoundRobinRun& run,
                                                    std::string& error) {
    MatchSetup setup;
    setup.map = pairing.map;
    setup.seed = pairing.seed;
    setup.computers = {pairing.left, pairing.right};
    // The game is built from the pairing's seed before the match begins, so the result does not
    // depend on matches played earlier.
    HeadlessGame game(pairing.seed);
    if (!game.BeginMatch(setup, error)) return std::nullopt;
    bool blocked = false;
    const auto over = [&blocked] {
        // Once seen, the blocked shop stays noted for the whole match and the search is not
        // repeated.
        blocked = blocked || OwnShopBlocked();
        return RoundOver();
    };
    if (!game.Play(run.frameLimit, error, over)) {
        error = "the arena of " + pairing.map + " could not be set up";
        return std::nullopt;
    }
    // A match that reached the frame limit without a decided round has winner 0, which the tables
    // count as a draw.
    const int winner = RoundOver() ? GameMaster::Current()->_Match->winplayer : 0;
    return RoundRobinResult{winner, game.FramesPlayed(), engine::Time::timeSinceLevelLoad(), blocked};
}

void StopRoundRobin() { stopAsked = true; }

std::optional<RoundRobinTable> RunRoundRobin(const RoundRobinRun& run, std::string& error) {
    const std::vector<RoundRobinPairing> pairings = RoundRobinPairings(run);
    const int total = static_cast<int>(pairings.size());
    std::vector<std::optional<RoundRobinResult>> results(pairings.size());
    // Clears a request left over from an earlier run; a stop asked for before this point has no
    // effect on this run.
    stopAsked = false;
    struct sigaction ask {}, before {};
    ask.sa_handler = AskToStop;
    // The earlier SIGINT handling is kept in before and put back once the matches are over, so
    // Ctrl-C means a stop only during the run.
    sigaction(SIGINT, &ask, &before);
    ProgressLine progress(total);
    int played = 0;
    std::string failure;
    const auto job = [&](int index) {
        // Each match's start-up would announce that it plays offline.
        engine::Log::SetThreshold(engine::LogLevel::Warning);
        std::string why;
        // This runs in the child, where changes to captured variables would be lost to the parent;
        // the returned text is all that gets back.
        return AnswerOf(PlayRoundRobinMatch(pairings[static_cast<std::size_t>(index)], run, why), why);
    };
    const auto finished = [&](int index, const std::optional<std::string>& answer) {
        // This reason stands when there is no answer at all; otherwise ResultOf replaces it if the
        // answer holds an error.
        std::string why = "the process of match " + std::to_string(index + 1) + " died";
        std::optional<RoundRobinResult> result = answer ? ResultOf(*answer, why) : std::nullopt;
        if (!result) {
            // The first failure is kept as the one reported, and being set it also makes the stop
            // test hold, which ends the other matches.
            if (failure.empty()) failure = why;
            return;
        }
        // Matches finish in any order, so the result is stored by index and the table comes out
        // the same.
        results[static_cast<std::size_t>(index)] = result;
        ++played;
        if (run.each) PrintMatchLine(pairings[static_cast<std::size_t>(index)], *result);
        progress.Show(played);
        if (run.onProgress) run.onProgress(played, total);
    };
    // hardware_concurrency may return 0 when the number is unknown, so at least one match is run
    // at a time.
    const int atOnce = run.jobs > 0 ? run.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const bool complete =
        MatchProcesses::Run(total, atOnce, job, finished, [&] { return stopAsked.load() || !failure.empty(); });
    sigaction(SIGINT, &before, nullptr);
    // A failure gives no table even if other matches were finished.
    if (!failure.empty()) {
        error = failure;
        return std::nullopt;
    }
    // After a stop the table covers the matches finished so far, and the last value marks it as
    // incomplete.
    return RoundRobinTable{Table(run, pairings, results, played), played, total, !complete};
}
