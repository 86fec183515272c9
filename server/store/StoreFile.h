#pragma once
// The embedded store's file on disk: created owner-only, and held by one serving process at a time.

#include <string>

namespace server {

enum class StoreFileState { Existing, Created, Failed };

// Creates `path` empty with mode 0600 when it is missing (logging that it did); Failed with a
// logged reason when it can be neither found nor created.
StoreFileState CreateStoreFileIfMissing(const std::string& path);

// An open descriptor on `path` holding an exclusive advisory lock, or -1 (logged) when another
// process holds it or the file cannot be opened. Close it only after the database is closed: on
// Linux closing any descriptor of a file drops this process's record locks on it.
int LockStoreFile(const std::string& path);

}  // namespace server
