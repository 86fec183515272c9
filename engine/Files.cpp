/*
 * Works out which folders the game uses and wraps file operations so that failures come back as an
 * empty or false result. The folder getters consult one shared set of overrides on each call, so a
 * new override counts from the next lookup, while strings already handed out keep the old folder.
 * Reading text goes through ReadAllBytes, which checks the path before opening it and counts the
 * bytes again while reading. The overrides have no lock, so they belong in startup code, before
 * other threads ask for folders.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine::Files {
namespace {

struct Overrides {
    std::string data, config, resources;
};

// Built on first use, so it also works when called during the initialisation of statics elsewhere.
Overrides& PathOverrides() {
    static Overrides overrides;
    return overrides;
}

// A variable that is unset and one set to nothing both give an empty string, so callers fall
// through to their next choice.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The override, else the environment variable, else <xdgVariable>/beamfield, else ~/<homeFallback>/beamfield.
std::string UserFolder(const std::string& override, const char* envVariable, const char* xdgVariable,
                       const char* homeFallback) {
    if (!override.empty()) return override;
    if (std::string fromEnv = Env(envVariable); !fromEnv.empty()) return fromEnv;
    // Only the shared base folders get "beamfield" appended: XDG_DATA_HOME=/x gives /x/beamfield,
    // whereas an override or the game's own variable is used exactly as given.
    if (std::string xdg = Env(xdgVariable); !xdg.empty()) return Join(xdg, "beamfield");
    std::string home = Env("HOME");
    // Without HOME the result is relative to the working folder, such as ./.local/share/beamfield.
    return Join(Join(home.empty() ? "." : home, homeFallback), "beamfield");
}

std::string FindResourcesNearExecutable() {
    std::error_code error;
    // If the link cannot be read, error is set, the loop is skipped and the relative "resources"
    // is returned.
    fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    // Tries the executable's own folder and up to five parents: for /a/bin/game that is
    // /a/bin/resources, /a/resources, then /resources.
    for (int up = 0; !error && up < 6 && !folder.empty(); ++up) {
        fs::path candidate = folder / "resources";
        std::error_code missing;  // a missing candidate is no reason to stop looking
        if (fs::is_directory(candidate, missing)) return candidate.string();
        // The root is its own parent, so going on would only test it again.
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    return "resources";
}

}  // namespace

std::string PersistentDataPath() {
    return UserFolder(PathOverrides().data, "BEAMFIELD_DATA_DIR", "XDG_DATA_HOME", ".local/share");
}

void SetPersistentDataPath(const std::string& folder) {
    PathOverrides().data = folder;
}

std::string ConfigPath() {
    return UserFolder(PathOverrides().config, "BEAMFIELD_CONFIG_DIR", "XDG_CONFIG_HOME", ".config");
}

void SetConfigPath(const std::string& folder) {
    PathOverrides().config = folder;
}

std::string ResourcesPath() {
    if (!PathOverrides().resources.empty()) return PathOverrides().resources;
    if (std::string fromEnv = Env("BEAMFIELD_RESOURCES"); !fromEnv.empty()) return fromEnv;
    // The search runs once and its result is kept for the life of the process, even after
    // ResetPathOverrides; the override and the variable are still checked first on each call.
    static const std::string nearExecutable = FindResourcesNearExecutable();
    return nearExecutable;
}

void SetResourcesPath(const std::string& folder) {
    PathOverrides().resources = folder;
}

std::string ApplicationDataWritePath() {
    return Join(PersistentDataPath(), "appdata");
}

void ResetPathOverrides() {
    PathOverrides() = {};
}

std::string Join(std::string_view folder, std::string_view name) {
    // Adding a slash to an empty folder would turn a relative name into one at the root.
    if (folder.empty()) return std::string(name);
    std::string joined(folder);
    if (joined.back() != '/') joined += '/';
    joined += name;
    return joined;
}

std::string FileName(std::string_view path) {
    std::size_t slash = path.find_last_of('/');
    // A path ending in a slash gives an empty name.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

namespace {

// What keeps the file from being read whole, or empty when it can be.
std::string RefusalToRead(const std::string& path, std::size_t maxBytes) {
    std::error_code error;
    // Follows symbolic links, so a link to a regular file is accepted.
    const fs::file_status status = fs::status(path, error);
    if (error) return error.message();
    if (fs::is_directory(status)) return "is a folder";
    if (!fs::is_regular_file(status)) return "not a regular file";
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return error.message();
    if (size > maxBytes) {
        return std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
    }
    return {};
}

}  // namespace

std::optional<std::string> ReadAllText(const std::string& path, std::size_t maxBytes) {
    std::optional<std::vector<std::uint8_t>> bytes = ReadAllBytes(path, maxBytes);
    if (!bytes) return std::nullopt;
    try {
        // The bytes are copied unchanged, and both copies exist at once, so this allocation needs
        // its own handler.
        return std::string(bytes->begin(), bytes->end());
    } catch (const std::bad_alloc&) {
        Log::Error("Reading file FAILED: " + path + " (out of memory)");
        return std::nullopt;
    }
}

std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path, std::size_t maxBytes) {
    if (std::string refusal = RefusalToRead(path, maxBytes); !refusal.empty()) {
        Log::Error("Reading file FAILED: " + path + " (" + refusal + ")");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Reading file FAILED: " + path + " (" + std::strerror(errno) + ")");
        return std::nullopt;
    }
    try {
        // One byte more than allowed shows a file that grew since it was measured.
        std::vector<std::uint8_t> bytes(std::min<std::size_t>(maxBytes + 1, 65536));
        // With maxBytes 10 the buffer holds 11: a 10-byte file stops at 10 and passes, a longer
        // one reaches 11 and is refused.
        std::size_t filled = 0;
        while (in && filled <= maxBytes) {
            // Doubles from 65536 up to maxBytes + 1, so memory follows what was really read.
            if (filled == bytes.size()) bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
            in.read(reinterpret_cast<char*>(bytes.data() + filled),
                    static_cast<std::streamsize>(bytes.size() - filled));
            // The last read usually comes up short and sets the fail state, yet its bytes count;
            // that is why only bad() is treated as an error below.
            filled += static_cast<std::size_t>(in.gcount());
        }
        if (in.bad()) {
            Log::Error("Reading file FAILED: " + path + " (read error)");
            return std::nullopt;
        }
        if (filled > maxBytes) {
            Log::Error("Reading file FAILED: " + path + " (more than the " + std::to_string(maxBytes) +
                       " bytes allowed)");
            return std::nullopt;
        }
        // Drops the unfilled tail. An empty file gives an empty vector, not an empty optional.
        bytes.resize(filled);
        return bytes;
    } catch (const std::bad_alloc&) {
        Log::Error("Reading file FAILED: " + path + " (out of memory)");
        return std::nullopt;
    }
}

bool Exists(const std::string& path) {
    std::error_code error;
    // A lookup that fails, for instance for lack of permission, also reads as false and is not
    // logged.
    return fs::exists(path, error);
}

bool IsDirectory(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension) {
    std::vector<std::string> files;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return files;
    fs::directory_iterator it(folder, error), end;
    for (; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        // An entry whose type cannot be read is skipped without ending the listing.
        if (it->is_regular_file(typeError) && it->path().extension() == extension) {
            files.push_back(it->path().string());
        }
    }
    // What was collected before the error is still sorted and returned.
    if (error) Log::Error("Listing folder FAILED: " + folder + " (" + error.message() + ")");
    std::sort(files.begin(), files.end());
    return files;
}

bool DeleteFile(const std::string& path) {
    std::error_code error;
    // A missing file is no error here: the result is false with nothing logged.
    bool removed = fs::remove(path, error);
    if (error) Log::Error("Deleting file FAILED: " + path + " (" + error.message() + ")");
    return removed && !error;
}

std::optional<std::string> SetAside(const std::string& path, std::string_view suffix) {
    for (int n = 0; n < kMaxSetAsideCopies; ++n) {
        // For "a.dat" and ".bad" the names tried are a.dat.bad, a.dat.bad.1, and so on to
        // a.dat.bad.999.
        std::string aside = path + std::string(suffix) + (n == 0 ? "" : "." + std::to_string(n));
        // Renaming without replacing keeps every earlier copy; the file itself needs no reading.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        // Only a taken name is worth another try.
        if (errno != EEXIST) {
            Log::Error("Setting file aside FAILED: " + path + " (" + std::strerror(errno) + ")");
            return std::nullopt;
        }
    }
    Log::Error("Setting file aside FAILED: " + path + " (" + std::to_string(kMaxSetAsideCopies) +
               " copies kept already)");
    return std::nullopt;
}

bool CreateDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // create_directories returns false for a folder that already exists, so its result is ignored
    // and the folder itself is checked.
    if (error || !fs::is_directory(path, error)) {
        Log::Error("Creating folder FAILED: " + path + (error ? " (" + error.message() + ")" : ""));
        return false;
    }
    return true;
}

bool IsSafeFileName(std::string_view name) {
    if (name.empty() || name.size() > kMaxFileNameBytes || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would compare below 0x20, and UTF-8 names would
        // be refused.
        unsigned char u = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || u < 0x20 || u == 0x7f;
    });
}

}  // namespace engine::Files
