#pragma once
// Stored preferences: a small key-value store of ints, floats and strings that survives restarts.
// It lives in one JSON file, "prefs.json" in the config folder (Files::ConfigPath), read on first
// use and written atomically by Save(). Changes stay in memory until Save(), which the game calls
// after the writes that must reach the disk at once and when it quits.
// A file that is not read whole (too large, not JSON, an entry of the wrong form) is logged and
// renamed aside to "prefs.json.unreadable" (or ".unreadable.1", ".2"... never replacing an earlier
// copy); what could be read is kept. When it cannot be set aside, Save() refuses to replace it.

#include <cstddef>
#include <string>

namespace engine {

class PlayerPrefs {
public:
    // Far above any real preferences file.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
    static constexpr const char* kFileName = "prefs.json";

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    // The stored value, or defaultValue when the key is missing or holds another type.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file; false (and a log line) when it could not be written.
    static bool Save();

    // The path of the file in the current config folder.
    static std::string FilePath();
    // Drops the in-memory store without saving; the next use reads the file again (tests, or
    // after the config folder changed).
    static void Unload();
};

}  // namespace engine
