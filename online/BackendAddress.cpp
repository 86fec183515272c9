/*
 * Turns HOST:PORT text into an address and picks the first source that parses, in the order
 * command line, stored setting, built-in default. Parse reports bad text by returning nothing,
 * which lets Choose move on to the next source.
 */
#include "online/BackendAddress.h"

#include <charconv>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

std::optional<BackendAddress> BackendAddress::Parse(const std::string& text) {
    // The last colon separates the port, so "::1:7777" gives host "::1" and port 7777.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return std::nullopt;
    BackendAddress address;
    address.Host = text.substr(0, colon);
    const char* first = text.data() + colon + 1;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, address.Port);
    // The end check refuses trailing characters as in "7777x"; a number too large for int comes
    // back as an error.
    if (error != std::errc() || end != last || address.Port < 1 || address.Port > 65535) return std::nullopt;
    return address;
}

BackendAddress BackendAddress::Choose(const std::optional<std::string>& commandLine) {
    if (commandLine) {
        if (auto address = Parse(*commandLine)) return *address;
    }
    const std::string stored = engine::PlayerPrefs::GetString(SettingKey);
    if (!stored.empty()) {
        if (auto address = Parse(stored)) return *address;
        engine::Log::Warning("The stored backend server \"" + stored + "\" is no HOST:PORT; using localhost");
    }
    return {};
}
