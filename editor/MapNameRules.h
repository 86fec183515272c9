#pragma once
// Which names a map may be saved under: a name that is a file name on every platform the game
// runs on, of at most 64 characters, and not the name of a custom map already there (compared
// without regard to case, since some file systems do not tell them apart).

#include <optional>
#include <string>
#include <vector>

struct MapNameRules {
    MapNameRules() = delete;

    static constexpr std::size_t MaxCharacters = 64;

    // Why the name is refused, as the dialog shows it; none for a name that may be used.
    static std::optional<std::string> Refusal(const std::string& name, const std::vector<std::string>& existing);
    // The custom maps' names (".zvmap" and ".zvmap3" files).
    static std::vector<std::string> ExistingNames();

    static inline const std::string InvalidCharacters = "EPIC FAIL: That name contained invalid characters";
    static inline const std::string AlreadyTaken = "There's already a map called that";
    static inline const std::string Empty = "Type a name for the map";
    static inline const std::string Reserved = "That name is reserved by the system";
    static inline const std::string TooLong = "That name is too long (64 characters at most)";
};
