/*
 * Readies the embedded store's file with plain POSIX calls: one step creates it when missing, the
 * other takes a whole-file lock without waiting. Both log why they fail and leave no descriptor
 * open when they do.
 */
#include "server/store/StoreFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "server/ServerLog.h"

namespace server {

StoreFileState CreateStoreFileIfMissing(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) return StoreFileState::Existing;
    if (errno != ENOENT) {
        LogError("store: cannot read " + path + ": " + std::strerror(errno));
        return StoreFileState::Failed;
    }
    // O_EXCL makes this fail if another process created the file since the stat above, so Created
    // is returned only to the one that made it.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        LogError("store: cannot create " + path + ": " + std::strerror(errno));
        return StoreFileState::Failed;
    }
    close(fd);
    LogInfo("store: " + path + " did not exist; created a new store there");
    return StoreFileState::Created;
}

int LockStoreFile(const std::string& path) {
    int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        LogError("store: cannot open " + path + ": " + std::strerror(errno));
        return -1;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        int error = errno;
        close(fd);
        if (error == EWOULDBLOCK) {
            LogError("store: " + path + " is in use by another beamfield-server; one server per store file");
        } else {
            LogError("store: cannot lock " + path + ": " + std::strerror(error));
        }
        return -1;
    }
    return fd;
}

}  // namespace server
