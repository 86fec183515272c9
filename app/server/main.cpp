// beamfield-server: the game's backend on one UDP port (see docs/server.md).
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "server/Backend.h"
#include "server/CommandLine.h"
#include "server/ServerLog.h"
#include "server/auth/Secrets.h"
#include "server/net/EnetServer.h"
#include "server/store/OpenStore.h"

namespace {

server::EnetServer* running = nullptr;

void StopOnSignal(int) {
    if (running) running->Stop();
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto line = server::ParseServerCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::fprintf(stderr, "beamfield-server: %s\n%s", error.c_str(), server::ServerUsage().c_str());
        return 2;
    }
    if (line->Help) {
        std::printf("%s", server::ServerUsage().c_str());
        return 0;
    }
    if (!server::InitSecrets()) {
        server::LogError("cannot initialise libsodium");
        return 1;
    }
    // Serving holds an SQLite store alone; setting properties may run beside a serving process.
    line->Store.Exclusive = line->SetProperties.empty();
    auto store = server::OpenStore(line->Store);
    if (!store) return 1;
    if (!line->SetProperties.empty()) {
        for (const auto& [name, json] : line->SetProperties) {
            if (!store->SetProperty(name, json)) return 1;
            server::LogInfo("property " + name + " set");
        }
        return 0;
    }
    auto network = server::EnetServer::Create({line->Bind, line->Port});
    if (!network) return 1;
    line->Backend.Port = network->BoundPort();
    // Fronts and relays find each other, and share searches, through the database.
    std::unique_ptr<server::PostgresPool> clusterPool;
    std::unique_ptr<server::ClusterStore> cluster;
    if (line->Backend.Role != server::ServerRole::All) {
        clusterPool = std::make_unique<server::PostgresPool>(line->Store.Database, 2);
        const char* role = line->Backend.Role == server::ServerRole::Relay ? "relay-" : "front-";
        cluster = std::make_unique<server::ClusterStore>(*clusterPool, role + server::RandomHex(6));
        server::LogInfo("serving as " + cluster->ServerId());
    }
    server::Backend backend(*store, *network, line->Backend, SteadySeconds, cluster.get());
    network->Attach(backend);

    running = network.get();
    std::signal(SIGINT, StopOnSignal);
    std::signal(SIGTERM, StopOnSignal);
    // Scripts and tests read the port from this line (with --port 0 it is the one picked).
    std::printf("beamfield-server listening on %s:%d\n", line->Bind.c_str(), network->BoundPort());
    std::fflush(stdout);
    network->Run();
    running = nullptr;
    backend.Withdraw();
    server::LogInfo("stopped");
    return 0;
}
