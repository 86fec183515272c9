// How long the network loop is held by requests that reach the store: each is handled to its reply
// on the loop's thread, so these are the stalls every other player sees meanwhile. The store is a
// file with write-ahead logging, as in production, or (the .../postgres runs) a PostgreSQL server
// of the benchmark's own on a Unix socket.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "server/Backend.h"
#include "server/ServerLog.h"
#include "server/auth/Secrets.h"
#include "server/store/OpenStore.h"
#include "support/PostgresServer.h"

namespace {

using server::Json;

struct NullTransport final : server::Transport {
    void SendControl(server::ConnectionId, std::string_view) override {}
    void SendFrame(std::span<const server::ConnectionId>, protocol::Channel, std::span<const std::uint8_t>) override {}
    void Disconnect(server::ConnectionId) override {}
};

enum class StoreKind { Sqlite, Postgres };

class StoreBench {
public:
    explicit StoreBench(StoreKind kind = StoreKind::Sqlite)
        : path_(std::filesystem::temp_directory_path() / ("beamfield-store-bench-" + std::to_string(::getpid()) + ".db")) {
        server::SetInfoLogging(false);
        server::InitSecrets();
        if (kind == StoreKind::Postgres) {
            postgres_ = std::make_unique<testsupport::PostgresServer>();
            if (!postgres_->Ready() || !postgres_->CreateDatabase("bench")) return;
            store_ = server::OpenStore({.Database = postgres_->ConnectionString("bench")});
        } else {
            store_ = server::OpenStore({.Database = path_.string()});
        }
        if (!store_) return;
        server::BackendOptions options;
        options.ThreadedWork = false;
        options.LoginsPerAddress = 1'000'000'000;
        options.HelloDeadlineSeconds = 1e9;  // its one connection goes straight to its requests
        backend_ = std::make_unique<server::Backend>(*store_, transport_, options, [this] { return now_ += 0.001; });
        backend_->Connected(1, "127.0.0.1");
    }
    bool Ready() const { return backend_ != nullptr; }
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
    std::unique_ptr<testsupport::PostgresServer> postgres_;
    std::unique_ptr<server::Store> store_;
    std::unique_ptr<server::Backend> backend_;
};

// A new device account: its account and device rows, and the session, per login. Its rate is the
// logins a second one front takes on that store.
void BM_NewDeviceAccount(benchmark::State& state) {
    const auto kind = static_cast<StoreKind>(state.range(0));
    if (kind == StoreKind::Postgres && testsupport::PostgresServer::BinariesFolder().empty())
        return state.SkipWithError("no PostgreSQL server binaries");
    StoreBench bench(kind);
    if (!bench.Ready()) return state.SkipWithError("the store did not open");
    for (auto _ : state) bench.Send({{"id", 1}, {"op", "deviceLogin"}, {"displayName", "Zaptortron7"}});
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NewDeviceAccount)
    ->ArgName("postgres")
    ->Arg(static_cast<int>(StoreKind::Sqlite))
    ->Arg(static_cast<int>(StoreKind::Postgres))
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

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
