#pragma once
// Small secrets on the device (account and device tokens): written to a file that only its owner
// may read or write, replaced whole, never logged.

#include <optional>
#include <string>

struct OwnerOnlyFile {
    OwnerOnlyFile() = delete;

    // Saved atomically with mode 0600.
    static bool Write(const std::string& path, const std::string& text);
    // None when missing or unreadable; a file that others may read is still read, and made
    // owner-only.
    static std::optional<std::string> Read(const std::string& path);
};
