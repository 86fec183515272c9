/*
 * Construction builds the store and the network, hands both to the backend and then starts the
 * loop on its own thread; destruction ends that loop and joins the thread before the parts go.
 */
#pragma once
// The whole server (ENet loop, backend, in-memory store) on its own thread, for benchmarks.

#include <chrono>
#include <memory>
#include <thread>

#include "server/Backend.h"
#include "server/ServerLog.h"
#include "server/auth/Secrets.h"
#include "server/net/EnetServer.h"
#include "server/store/SqliteStore.h"

namespace serverbench {

class InProcessServer {
public:
    explicit InProcessServer(server::BackendOptions options = {}) {
        server::SetInfoLogging(false);
        server::InitSecrets();
        server::SetPasswordCost(server::PasswordCost::Minimum);
        store_ = server::SqliteStore::Open(":memory:");
        network_ = server::EnetServer::Create({"127.0.0.1", 0, 4095});
        // The bind above asks for port 0, so the port really bound is known only now and must
        // reach the options before the backend is built from them.
        options.Port = network_->BoundPort();
        backend_ = std::make_unique<server::Backend>(*store_, *network_, options, [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        });
        network_->Attach(*backend_);
        thread_ = std::thread([this] { network_->Run(); });
    }
    ~InProcessServer() {
        // Run has to return before the join below can finish.
        network_->Stop();
        thread_.join();
    }

    int Port() const { return network_->BoundPort(); }
    std::thread& Thread() { return thread_; }

private:
    // Members are destroyed in reverse order, so the backend goes before the network and store it
    // was given by reference.
    std::unique_ptr<server::SqliteStore> store_;
    std::unique_ptr<server::EnetServer> network_;
    std::unique_ptr<server::Backend> backend_;
    std::thread thread_;
};

}  // namespace serverbench
