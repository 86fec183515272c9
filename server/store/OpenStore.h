#pragma once
// Opens the store the operator named: a libpq connection string ("postgresql://...") selects the
// PostgreSQL store, anything else is the embedded SQLite file.

#include <memory>
#include <string>

#include "server/store/Store.h"

namespace server {

struct StoreOptions {
    std::string Database = "server.db";
    // SQLite: set up a store in an existing file that holds none.
    bool InitializeExisting = false;
    // SQLite: hold the file for this process alone (a serving process does).
    bool Exclusive = false;
    // PostgreSQL: connections kept open to the database.
    int Connections = 4;
};

bool IsDatabaseServer(const std::string& database);

// Null with a logged reason when the store cannot be opened or migrated.
std::unique_ptr<Store> OpenStore(const StoreOptions& options);

}  // namespace server
