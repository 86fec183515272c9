// One server carrying many matches at once: every simulated player logs in, is paired by automatic
// matchmaking, joins the relay and then sends the game's steady stream of moves and turns. The
// figures: the server thread's share of one core, and how long a message takes from one player
// to the other (the players run on a few client threads in this same process).
#include <benchmark/benchmark.h>

#include <pthread.h>

#include <algorithm>
#include <thread>

#include "InProcessServer.h"
#include "PlayerHost.h"

namespace {

using serverbench::MessagesPerSecond;
using serverbench::PlayerHost;

double CpuSeconds(std::thread& thread) {
    clockid_t clock;
    pthread_getcpuclockid(thread.native_handle(), &clock);
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec + time.tv_nsec / 1e9;
}

void BM_ConcurrentMatches(benchmark::State& state) {
    const int matches = static_cast<int>(state.range(0));
    constexpr int ClientThreads = 4;
    server::BackendOptions options;
    // Every simulated player comes from 127.0.0.1.
    options.LoginsPerAddress = 1'000'000;
    options.ConnectionsPerAddress = 1'000'000;
    serverbench::InProcessServer server(options);

    std::vector<std::unique_ptr<PlayerHost>> hosts;
    for (int t = 0; t < ClientThreads; ++t)
        hosts.push_back(std::make_unique<PlayerHost>(2 * matches / ClientThreads, std::vector{server.Port()}, t));
    std::vector<std::thread> threads;
    for (auto& host : hosts) threads.emplace_back([&host] { host->Run(); });

    const bool allReady = serverbench::AllPlaying(hosts, 2 * matches, std::chrono::seconds(60));

    constexpr double MeasureSeconds = 5;
    double cpuBefore = CpuSeconds(server.Thread());
    for (auto _ : state) {
        for (auto& host : hosts) host->StartSending();
        std::this_thread::sleep_for(std::chrono::duration<double>(MeasureSeconds));
    }
    double cpu = CpuSeconds(server.Thread()) - cpuBefore;
    for (auto& host : hosts) host->Stop();
    for (auto& thread : threads) thread.join();

    std::vector<double> latencies;
    for (auto& host : hosts)
        for (const auto& [port, some] : host->Latencies()) latencies.insert(latencies.end(), some.begin(), some.end());
    std::sort(latencies.begin(), latencies.end());
    if (!allReady) state.SkipWithError("not every simulated player got into a match");
    state.counters["matches"] = matches;
    state.counters["delivered_per_s"] = static_cast<double>(latencies.size()) / MeasureSeconds;
    state.counters["expected_per_s"] = 2 * matches * MessagesPerSecond;
    state.counters["server_core_pct"] = 100 * cpu / MeasureSeconds;
    state.counters["latency_p50_ms"] = serverbench::Percentile(latencies, 0.5);
    state.counters["latency_p99_ms"] = serverbench::Percentile(latencies, 0.99);
}
BENCHMARK(BM_ConcurrentMatches)->Arg(100)->Arg(1000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
