// Many matches over several relay processes: two `--role front` and four `--role relay`
// beamfield-server processes on a throwaway PostgreSQL server, and simulated players (on client
// threads in this process) that log in through the fronts, are paired by automatic matchmaking and
// play on the relay each match was given. The figures, per relay and in all: messages delivered a
// second, delivery latency p50 and p99, and each relay process's share of one core.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "PlayerHost.h"
#include "support/PostgresServer.h"
#include "support/ServerProcess.h"

namespace {

using serverbench::MessagesPerSecond;
using serverbench::PlayerHost;
using testsupport::PostgresServer;
using testsupport::ServerProcess;

// User and system CPU seconds a process has used so far, from /proc (0 when unreadable).
double ProcessCpuSeconds(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command name in parentheses may hold spaces: the fields are counted after it.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i == 14 || i == 15) ticks += std::atof(field.c_str());  // utime, stime
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void BM_MatchesOverRelayProcesses(benchmark::State& state) {
    const int matches = static_cast<int>(state.range(0));
    constexpr int Fronts = 2, Relays = 4, ClientThreads = 8;
    if (PostgresServer::BinariesFolder().empty()) return state.SkipWithError(PostgresServer::MissingReason().c_str());
    PostgresServer postgres;
    if (!postgres.Ready() || !postgres.CreateDatabase("beamfield"))
        return state.SkipWithError("the benchmark's PostgreSQL server did not start");

    // Every simulated player comes from 127.0.0.1; matchmaking waits while thousands log in.
    const std::vector<std::string> shared = {"--logins-per-address", "1000000", "--connections-per-address", "1000000"};
    auto flags = [&](std::vector<std::string> own) {
        own.insert(own.end(), shared.begin(), shared.end());
        return own;
    };
    const std::string database = postgres.ConnectionString("beamfield");
    std::vector<std::unique_ptr<ServerProcess>> fronts, relays;
    std::vector<int> frontPorts;
    for (int f = 0; f < Fronts; ++f) {
        fronts.push_back(std::make_unique<ServerProcess>(database, flags({"--role", "front", "--matchmaking-timeout", "120"})));
        frontPorts.push_back(fronts.back()->Port());
    }
    const int capacity = std::max(1000, (matches + Relays - 1) / Relays);
    for (int r = 0; r < Relays; ++r)
        relays.push_back(std::make_unique<ServerProcess>(database, flags({"--role", "relay", "--relay-capacity", std::to_string(capacity)})));
    for (const auto& process : fronts) if (process->Port() == 0) return state.SkipWithError("a front did not start");
    for (const auto& process : relays) if (process->Port() == 0) return state.SkipWithError("a relay did not start");

    // Players arrive at a pace two fronts keep up with: each login and search waits on the
    // database on its front's loop, and a herd of thousands in one second stalls that loop for
    // seconds, long enough for ENet to time its connections out.
    constexpr double ArrivalsPerSecond = 300;
    std::vector<std::unique_ptr<PlayerHost>> hosts;
    for (int t = 0; t < ClientThreads; ++t)
        hosts.push_back(std::make_unique<PlayerHost>(2 * matches / ClientThreads, frontPorts, t,
                                                     ArrivalsPerSecond / ClientThreads));
    std::vector<std::thread> threads;
    for (auto& host : hosts) threads.emplace_back([&host] { host->Run(); });

    const bool allReady = serverbench::AllPlaying(hosts, 2 * matches, std::chrono::seconds(180));

    constexpr double MeasureSeconds = 5;
    std::vector<double> cpuBefore;
    for (const auto& relay : relays) cpuBefore.push_back(ProcessCpuSeconds(relay->Pid()));
    for (auto _ : state) {
        for (auto& host : hosts) host->StartSending();
        std::this_thread::sleep_for(std::chrono::duration<double>(MeasureSeconds));
    }
    std::vector<double> cpu;
    for (std::size_t r = 0; r < relays.size(); ++r) cpu.push_back(ProcessCpuSeconds(relays[r]->Pid()) - cpuBefore[r]);
    for (auto& host : hosts) host->Stop();
    for (auto& thread : threads) thread.join();

    std::map<int, std::vector<double>> byRelay;
    std::vector<double> all;
    for (auto& host : hosts)
        for (const auto& [port, some] : host->Latencies()) {
            byRelay[port].insert(byRelay[port].end(), some.begin(), some.end());
            all.insert(all.end(), some.begin(), some.end());
        }
    auto report = [&](const std::string& prefix, std::vector<double>& latencies) {
        std::sort(latencies.begin(), latencies.end());
        state.counters[prefix + "delivered_per_s"] = static_cast<double>(latencies.size()) / MeasureSeconds;
        state.counters[prefix + "p50_ms"] = serverbench::Percentile(latencies, 0.5);
        state.counters[prefix + "p99_ms"] = serverbench::Percentile(latencies, 0.99);
    };
    for (std::size_t r = 0; r < relays.size(); ++r) {
        const std::string prefix = "relay" + std::to_string(r + 1) + "_";
        report(prefix, byRelay[relays[r]->Port()]);
        state.counters[prefix + "core_pct"] = 100 * cpu[r] / MeasureSeconds;
    }
    report("all_", all);
    state.counters["matches"] = matches;
    state.counters["expected_per_s"] = 2 * matches * MessagesPerSecond;
    if (!allReady) state.SkipWithError("not every simulated player got into a match");
}
// 400 matches for a quick look; 4,000 fill four relays of the default capacity.
BENCHMARK(BM_MatchesOverRelayProcesses)->Arg(400)->Arg(4000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
