#pragma once
// Where the game reaches its backend server: the address given with --server HOST:PORT, else the
// stored setting "backendserver", else this machine.

#include <optional>
#include <string>

struct BackendAddress {
    std::string Host = "localhost";
    int Port = 7777;

    static constexpr const char* SettingKey = "backendserver";

    // None for anything but HOST:PORT with a port from 1 to 65535.
    static std::optional<BackendAddress> Parse(const std::string& text);
    // The command line's choice when given, else the stored setting when it parses, else the default.
    static BackendAddress Choose(const std::optional<std::string>& commandLine);
};
