// Saving files: the one atomic writer every save goes through, and the clean-up of what an
// interrupted save leaves behind.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "engine/Files.h"
#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine::Files {
namespace {

// Temporary files are ".<name>.<pid>.<six random characters>.tmp": hidden from listings, unique
// to one save, and telling which process made them.
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kRandomPart = 6;
constexpr std::size_t kMaxNameInTemporary = 64;
// Links followed to the file itself, as the system's own limit.
constexpr int kMaxLinksFollowed = 40;
constexpr int kMaxCleanUpDepth = 3;
constexpr int kMaxCleanUpEntries = 20000;
// An old-style temporary younger than this may belong to a save under way.
constexpr auto kOldStyleTemporaryAge = std::chrono::minutes(1);

struct Listener {
    std::mutex mutex;
    std::function<void(const SaveFailure&)> function;
};

Listener& TheListener() {
    static Listener listener;
    return listener;
}

// A file-size limit (ulimit -f) kills a process that writes past it unless the signal is
// ignored; ignored, the write fails with EFBIG and the save fails like any other.
void IgnoreFileSizeSignal() {
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

std::string ParentOf(const std::string& path) {
    const std::string parent = fs::path(path).parent_path().string();
    return parent.empty() ? "." : parent;
}

// The regular file a save replaces or creates: symbolic links are followed to their target, so
// that the link stays and its target gets the new content. Empty `refusal` when it may be written.
struct Target {
    std::string path;
    bool exists = false;
    mode_t mode = 0644;
    std::string refusal;
};

Target ResolveTarget(const std::string& asked) {
    Target target;
    target.path = asked;
    for (int links = 0; links <= kMaxLinksFollowed; ++links) {
        struct stat status {};
        if (::lstat(target.path.c_str(), &status) != 0) {
            if (errno != ENOENT) target.refusal = std::strerror(errno);
            return target;
        }
        if (S_ISREG(status.st_mode)) {
            target.exists = true;
            target.mode = status.st_mode & 07777;
            return target;
        }
        if (S_ISDIR(status.st_mode)) {
            target.refusal = "is a folder";
            return target;
        }
        if (!S_ISLNK(status.st_mode)) {
            target.refusal = "not a regular file";
            return target;
        }
        std::error_code error;
        const fs::path linked = fs::read_symlink(target.path, error);
        if (error) {
            target.refusal = error.message();
            return target;
        }
        target.path = linked.is_absolute() ? linked.string() : (fs::path(ParentOf(target.path)) / linked).string();
    }
    target.refusal = "too many levels of symbolic links";
    return target;
}

std::string TemporaryTemplate(const std::string& target) {
    std::string name = FileName(target).substr(0, kMaxNameInTemporary);
    return Join(ParentOf(target), "." + name + "." + std::to_string(::getpid()) + "." +
                                      std::string(kRandomPart, 'X') + std::string(kTemporarySuffix));
}

bool WriteWhole(int fd, const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself survive a power cut; a folder that cannot be synced costs nothing more.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Empty when saved, else why not. Without `replace`, a name taken in the meantime sets `taken`.
// The temporary file never outlives a failure.
std::string Save(const Target& target, const void* data, std::size_t size, const WriteOptions& options,
                 bool replace = true, bool* taken = nullptr) {
    const std::string folder = ParentOf(target.path);
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        if (!options.createFolders) return "no folder " + folder;
        fs::create_directories(folder, error);
        if (error) return error.message();
    }
    std::string temporary = TemporaryTemplate(target.path);
    const int fd = ::mkostemps(temporary.data(), static_cast<int>(kTemporarySuffix.size()), O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    const mode_t mode = options.ownerOnly ? 0600 : target.mode;
    bool saved = ::fchmod(fd, mode) == 0 && WriteWhole(fd, data, size) && ::fsync(fd) == 0;
    int savedErrno = errno;
    if (::close(fd) != 0 && saved) {
        saved = false;
        savedErrno = errno;
    }
    // Only a whole, synced temporary file takes the target's name.
    const bool renamed = saved && (replace ? ::rename(temporary.c_str(), target.path.c_str()) == 0
                                           : ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD,
                                                         target.path.c_str(), RENAME_NOREPLACE) == 0);
    if (saved && !renamed) {
        saved = false;
        savedErrno = errno;
        if (taken) *taken = savedErrno == EEXIST;
    }
    if (!saved) {
        ::unlink(temporary.c_str());
        return std::strerror(savedErrno);
    }
    SyncFolder(folder);
    return {};
}

bool Failed(const std::string& path, const std::string& reason) {
    Log::Error("Saving file FAILED: " + path + " (" + reason + ")");
    std::function<void(const SaveFailure&)> listener;
    {
        std::lock_guard lock(TheListener().mutex);
        listener = TheListener().function;
    }
    if (listener) listener({path, ParentOf(path), reason});
    return false;
}

bool WriteFileAtomically(const std::string& path, const void* data, std::size_t size, const WriteOptions& options) {
    IgnoreFileSizeSignal();
    if (path.empty()) return Failed(path, "no file name");
    const Target target = ResolveTarget(path);
    if (!target.refusal.empty()) return Failed(path, target.refusal);
    if (std::string reason = Save(target, data, size, options); !reason.empty()) {
        return Failed(path, target.path == path ? reason : reason + ", writing through the link to " + target.path);
    }
    return true;
}

// The process id in a temporary file's name, or 0 when the name is not one of ours.
pid_t TemporaryOwner(std::string_view name) {
    if (name.size() < 1 + kRandomPart + kTemporarySuffix.size() + 4 || name.front() != '.' ||
        !name.ends_with(kTemporarySuffix))
        return 0;
    name.remove_suffix(kTemporarySuffix.size() + kRandomPart);
    if (!name.ends_with('.')) return 0;
    name.remove_suffix(1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == 0 || dot == std::string_view::npos || dot + 1 == name.size() || name.size() - dot > 11) return 0;
    pid_t pid = 0;
    for (char c : name.substr(dot + 1)) {
        if (c < '0' || c > '9') return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

bool IsRunning(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

bool RemoveLeftover(const fs::path& path) {
    std::error_code error;
    if (fs::remove(path, error)) return true;
    if (error) Log::Warning("Removing a stale temporary file FAILED: " + path.string() + " (" + error.message() + ")");
    return false;
}

// "<name>.tmp" of an older version's save, when it is a regular file old enough to be left over.
bool IsOldStyleLeftover(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(path, error))) return false;
    const fs::file_time_type written = fs::last_write_time(path, error);
    return !error && fs::file_time_type::clock::now() - written >= kOldStyleTemporaryAge;
}

}  // namespace

bool WriteAllText(const std::string& path, std::string_view text, const WriteOptions& options) {
    return WriteFileAtomically(path, text.data(), text.size(), options);
}

bool WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes, const WriteOptions& options) {
    return WriteFileAtomically(path, bytes.data(), bytes.size(), options);
}

std::optional<std::string> WriteNewFile(const std::string& folder, const std::string& name, std::string_view text) {
    IgnoreFileSizeSignal();
    const std::size_t dot = name.find_last_of('.');
    const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
    const std::string extension = stem.size() == name.size() ? "" : name.substr(dot);
    for (int n = 1; n <= kMaxNewFileNames; ++n) {
        const std::string path = Join(folder, n == 1 ? name : stem + "_" + std::to_string(n) + extension);
        struct stat status {};
        if (::lstat(path.c_str(), &status) == 0) continue;
        Target target;
        target.path = path;
        bool taken = false;
        const std::string reason = Save(target, text.data(), text.size(), {}, false, &taken);
        if (reason.empty()) return path;
        if (taken) continue;  // by another save since it was looked at
        Failed(path, reason);
        return std::nullopt;
    }
    Failed(Join(folder, name), std::to_string(kMaxNewFileNames) + " files of that name already");
    return std::nullopt;
}

void SetSaveFailureListener(std::function<void(const SaveFailure&)> listener) {
    std::lock_guard lock(TheListener().mutex);
    TheListener().function = std::move(listener);
}

int RemoveStaleTemporaries(const std::string& folder, const std::vector<std::string>& oldStyleTargets) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return 0;
    int removed = 0, visited = 0;
    for (const std::string& target : oldStyleTargets) {
        const fs::path leftover = fs::path(folder) / (target + std::string(kTemporarySuffix));
        if (IsOldStyleLeftover(leftover) && RemoveLeftover(leftover)) ++removed;
    }
    // Links are not followed: only what lies in the game's own folders is touched.
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
    for (; !error && it != end && ++visited <= kMaxCleanUpEntries; it.increment(error)) {
        if (it.depth() >= kMaxCleanUpDepth) it.disable_recursion_pending();
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        const pid_t owner = TemporaryOwner(it->path().filename().string());
        if (owner <= 0 || IsRunning(owner)) continue;
        if (RemoveLeftover(it->path())) ++removed;
    }
    if (removed > 0) Log::Info("Removed " + std::to_string(removed) + " temporary files left by interrupted saves in " + folder);
    return removed;
}

}  // namespace engine::Files
