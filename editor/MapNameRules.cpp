/*
 * Checks a proposed map name against a series of rules and returns the message for the first one
 * it breaks; the caller supplies the names already taken.
 */
#include "editor/MapNameRules.h"

#include <algorithm>
#include <cctype>

#include "maps/GetLocalSavedMaps.h"
#include "maps/MapFilePath.h"

namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes of UTF-8 text can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// UTF-8 characters, not bytes.
std::size_t CharacterCount(const std::string& text) {
    // Continuation bytes have the form 10xxxxxx and are skipped, so "é", stored as C3 A9, counts
    // as one.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool HasForbiddenCharacter(const std::string& name) {
    static const std::string kForbidden = "/\\:*?\"<>|";
    return std::any_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F || kForbidden.find(c) != std::string::npos;
    });
}

// The device names some systems keep for themselves, also with an extension ("con.txt").
bool IsReserved(const std::string& name) {
    const std::string stem = Lower(name.substr(0, name.find('.')));
    static const char* const kNames[] = {"con", "prn", "aux", "nul"};
    if (std::find(std::begin(kNames), std::end(kNames), stem) != std::end(kNames)) return true;
    // Matches com1 to com9 and lpt1 to lpt9; "com10" has five characters and passes.
    return stem.size() == 4 && (stem.starts_with("com") || stem.starts_with("lpt")) && stem[3] >= '1' && stem[3] <= '9';
}

}  // namespace

// The order matters: the first test turns away empty names, without which name.back() would be
// undefined.
std::optional<std::string> MapNameRules::Refusal(const std::string& name, const std::vector<std::string>& existing) {
    if (name.find_first_not_of(' ') == std::string::npos) return Empty;
    if (HasForbiddenCharacter(name) || name.back() == '.' || name.back() == ' ') return InvalidCharacters;
    if (CharacterCount(name) > MaxCharacters) return TooLong;
    if (IsReserved(name)) return Reserved;
    const std::string lowered = Lower(name);
    for (const std::string& other : existing)
        if (Lower(other) == lowered) return AlreadyTaken;
    return std::nullopt;
}

std::vector<std::string> MapNameRules::ExistingNames() {
    return GetLocalSavedMaps::GetFileNames(false, {MapFilePath::mapfiletype, MapFilePath::newmapfiletype});
}
