/*
 * Lends each connection to one caller at a time: Borrow takes a pointer off the free list, and the
 * lease's destructor puts it back and wakes one waiter.
 */
#include "server/store/PostgresPool.h"

#include "server/ServerLog.h"

namespace server {

PostgresPool::PostgresPool(const std::string& connectionString, int size) {
    // A size of 0 or -2 still gives one connection.
    for (int i = 0; i < std::max(size, 1); ++i) {
        connections_.push_back(std::make_unique<PostgresConnection>(connectionString));
        free_.push_back(connections_.back().get());
    }
}

PostgresPool::Lease::~Lease() {
    // A moved-from lease has a null pool, so a connection goes back once.
    if (pool_) pool_->Return(*connection_);
}

std::optional<PostgresPool::Lease> PostgresPool::Borrow(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    if (!returned_.wait_for(lock, wait, [this] { return !free_.empty(); })) {
        LogError("store: every database connection stayed busy; raise --db-connections");
        return std::nullopt;
    }
    PostgresConnection* connection = free_.back();
    free_.pop_back();
    return Lease(*this, *connection);
}

void PostgresPool::Return(PostgresConnection& connection) {
    {
        std::lock_guard lock(mutex_);
        free_.push_back(&connection);
    }
    returned_.notify_one();
}

}  // namespace server
