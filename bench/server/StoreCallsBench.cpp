// How long the network loop is held by requests that reach the store: each is handled to its reply
// on the loop's thread, so these are the stalls every other player sees meanwhile. The store is a
// file with write-ahead logging, as in production.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "server/Backend.h"
#include "server/ServerLog.h"
#include "server/auth/Secrets.h"
#include "server/store/SqliteStore.h"

namespace {

using server::Json;

struct NullTransport final : server::Transport {
    void SendControl(server::ConnectionId, std::string_view) override {}
    void SendFrame(std::span<const server::ConnectionId>, server::RelayChannel, std::span<const std::uint8_t>) override {}
    void Disconnect(server::ConnectionId) override {}
};

class StoreBench {
public:
    StoreBench() : path_(std::filesystem::temp_directory_path() / ("beamfield-store-bench-" + std::to_string(::getpid()) + ".db")) {
        server::SetInfoLogging(false);
        server::InitSecrets();
        store_ = server::SqliteStore::Open(path_.string());
        server::BackendOptions options;
        options.ThreadedWork = false;
        options.LoginsPerAddress = 1'000'000'000;
        backend_ = std::make_unique<server::Backend>(*store_, transport_, options, [this] { return now_ += 0.001; });
        backend_->Connected(1, "127.0.0.1");
    }
    ~StoreBench() {
        backend_.reset();
        store_.reset();
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path_.string() + suffix);
    }
    void Send(const Json& request) {
        std::string text = request.dump();
        backend_->ControlReceived(1, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    }

private:
    std::filesystem::path path_;
    NullTransport transport_;
    double now_ = 0;
    std::unique_ptr<server::SqliteStore> store_;
    std::unique_ptr<server::Backend> backend_;
};

void BM_NewDeviceAccount(benchmark::State& state) {
    StoreBench bench;
    for (auto _ : state) bench.Send({{"id", 1}, {"op", "deviceLogin"}, {"displayName", "Zaptortron7"}});
}
BENCHMARK(BM_NewDeviceAccount)->Unit(benchmark::kMicrosecond);

void BM_StoreControls(benchmark::State& state) {
    StoreBench bench;
    bench.Send({{"id", 1}, {"op", "deviceLogin"}, {"displayName", "Zaptortron7"}});
    Json request = {{"id", 2}, {"op", "event"}, {"eventKey", "setmyprivatedata"},
                    {"attributes", {{"controls", std::string(2000, 'c')}}}};
    for (auto _ : state) bench.Send(request);
}
BENCHMARK(BM_StoreControls)->Unit(benchmark::kMicrosecond);

void BM_ReadAccountDetails(benchmark::State& state) {
    StoreBench bench;
    bench.Send({{"id", 1}, {"op", "deviceLogin"}, {"displayName", "Zaptortron7"}});
    for (auto _ : state) bench.Send({{"id", 3}, {"op", "accountDetails"}});
}
BENCHMARK(BM_ReadAccountDetails)->Unit(benchmark::kMicrosecond);

void BM_HashPassword(benchmark::State& state) {
    server::InitSecrets();
    server::SetPasswordCost(server::PasswordCost::Interactive);
    for (auto _ : state) benchmark::DoNotOptimize(server::HashPassword("correct horse battery"));
}
BENCHMARK(BM_HashPassword)->Unit(benchmark::kMillisecond);

}  // namespace
