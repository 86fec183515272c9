#pragma once
// A fixed number of connections to one database, lent out one caller at a time: the network loop
// and the background workers may each hold one. A caller that finds none free waits a bounded time.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/store/PostgresConnection.h"

namespace server {

class PostgresPool {
public:
    PostgresPool(const std::string& connectionString, int size);

    class Lease {
    public:
        Lease(PostgresPool& pool, PostgresConnection& connection) : pool_(&pool), connection_(&connection) {}
        ~Lease();
        Lease(Lease&& other) noexcept : pool_(other.pool_), connection_(other.connection_) { other.pool_ = nullptr; }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;

        PostgresConnection& operator*() const { return *connection_; }
        PostgresConnection* operator->() const { return connection_; }

    private:
        PostgresPool* pool_;
        PostgresConnection* connection_;
    };

    // No value (logged) when every connection stayed busy for `wait`.
    std::optional<Lease> Borrow(std::chrono::milliseconds wait = std::chrono::seconds(5));
    int Size() const { return static_cast<int>(connections_.size()); }

private:
    void Return(PostgresConnection& connection);

    std::vector<std::unique_ptr<PostgresConnection>> connections_;
    std::vector<PostgresConnection*> free_;
    std::mutex mutex_;
    std::condition_variable returned_;
};

}  // namespace server
