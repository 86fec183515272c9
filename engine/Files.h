#pragma once
// The game's folders and file helpers that never throw: failures are logged and come back as an
// empty optional or false. Paths are plain strings ("folder/name").

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Files {

// Persistent data (custom maps, previews, replays, credentials): the folder set by
// SetPersistentDataPath (the --data-dir flag), else $BEAMFIELD_DATA_DIR, else
// $XDG_DATA_HOME/beamfield, else ~/.local/share/beamfield.
std::string PersistentDataPath();
void SetPersistentDataPath(const std::string& folder);

// Configuration (stored preferences): SetConfigPath, else $BEAMFIELD_CONFIG_DIR, else
// $XDG_CONFIG_HOME/beamfield, else ~/.config/beamfield.
std::string ConfigPath();
void SetConfigPath(const std::string& folder);

// The read-only application data (built-in maps, texts, recordings): SetResourcesPath, else
// $BEAMFIELD_RESOURCES, else the first "resources" folder found next to the executable or in one
// of its parent folders, else "resources" in the working folder.
std::string ResourcesPath();
void SetResourcesPath(const std::string& folder);
// Where the game writes what it would otherwise put in the application data (which stays
// read-only): "appdata" in the persistent data folder.
std::string ApplicationDataWritePath();

// Forgets every Set... override (tests).
void ResetPathOverrides();

std::string Join(std::string_view folder, std::string_view name);
// The last part of a path: "a/b/c.zvmap3" -> "c.zvmap3".
std::string FileName(std::string_view path);

// Files come from outside: only regular files are read (a folder, a device or a pipe is refused,
// never waited on), and a file larger than maxBytes is refused before anything is read. Each kind
// of file has its own cap far above any real file of that kind; running out of memory while
// reading is a failure like any other.
inline constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;
std::optional<std::string> ReadAllText(const std::string& path, std::size_t maxBytes = kMaxFileBytes);
std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path,
                                                      std::size_t maxBytes = kMaxFileBytes);
// How a save treats what is around the file.
struct WriteOptions {
    // Saves of the game's own data create their folders; a file named on the command line goes
    // only into a folder that exists.
    bool createFolders = true;
    // Secrets on the device: mode 0600 whatever the file had before.
    bool ownerOnly = false;
};

// The one way the game saves a file. Atomic: the bytes go to a temporary file of a name unique to
// this save beside the target, then are renamed over it, so a crash, a full disk or a file-size
// limit leaves the old file or the new one, never half of one. A symbolic link is written
// through: its target is replaced and the link stays. A path that exists and is not a regular file
// (a folder, a device, a pipe) is refused and left alone. A file that existed keeps its
// permissions. On failure logs "Saving file FAILED: " with the path and the reason, tells the
// save-failure listener and returns false.
bool WriteAllText(const std::string& path, std::string_view text, const WriteOptions& options = {});
bool WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                   const WriteOptions& options = {});

// Saves a new file as folder/name or, when that name is taken, as the name with "_2", "_3"...
// before its extension (up to kMaxNewFileNames names), atomically, never replacing a file: two
// saves of the same name at once get two files. Gives the path used, or nothing (logged).
inline constexpr int kMaxNewFileNames = 1000;
std::optional<std::string> WriteNewFile(const std::string& folder, const std::string& name, std::string_view text);

// A save that failed: the file asked for, its folder and why.
struct SaveFailure {
    std::string path;
    std::string folder;
    std::string reason;
};
// Told of every failed save (on the saving thread); an empty function stops it. The window uses
// it to tell the player once that something cannot be saved.
void SetSaveFailureListener(std::function<void(const SaveFailure&)> listener);

// Removes the temporary files that saves of processes no longer running left behind (a crash or a
// kill in the middle of a save) in the folder and its subfolders, a few levels deep. Temporaries
// of a game still running are kept. Older versions saved a file through "<name>.tmp" beside it;
// for each name of oldStyleTargets that temporary is removed from the folder itself too, once it
// is a minute old (a game of an older version may be saving through it right now). Gives how many
// were removed.
int RemoveStaleTemporaries(const std::string& folder, const std::vector<std::string>& oldStyleTargets = {});

bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);
// Regular files of the folder whose extension is exactly `extension` (".zvmap" does not match
// "a.zvmap3"), as full paths sorted by name. A missing folder gives an empty list.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension);
// True when the file was there and is now removed; failures are logged.
bool DeleteFile(const std::string& path);
// Renames the file to path + suffix, or when that is taken to path + suffix + ".1", ".2"... never
// replacing an earlier copy. Gives the new name, or nothing (logged) when the file stays where it is.
inline constexpr int kMaxSetAsideCopies = 1000;
std::optional<std::string> SetAside(const std::string& path, std::string_view suffix);
// Creates the folder and its parents; true when it exists afterwards.
bool CreateDirectory(const std::string& path);

inline constexpr std::size_t kMaxFileNameBytes = 100;

// For names that come from users, files or peers and become file names: refuses the empty name,
// "." and "..", path separators, control characters and names over kMaxFileNameBytes bytes.
bool IsSafeFileName(std::string_view name);

}  // namespace engine::Files
