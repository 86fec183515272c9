/*
 * Chooses the store's backend from the database string alone; each backend receives just the
 * options that concern it.
 */
#include "server/store/OpenStore.h"

#include "server/store/PostgresStore.h"
#include "server/store/SqliteStore.h"

namespace server {

bool IsDatabaseServer(const std::string& database) {
    // Searching from position 0 backwards makes this a case-sensitive prefix test.
    return database.rfind("postgresql://", 0) == 0 || database.rfind("postgres://", 0) == 0;
}

std::unique_ptr<Store> OpenStore(const StoreOptions& options) {
    if (IsDatabaseServer(options.Database)) return PostgresStore::Open(options.Database, options.Connections);
    return SqliteStore::Open(options.Database,
                             {.InitializeExisting = options.InitializeExisting, .Exclusive = options.Exclusive});
}

}  // namespace server
