#pragma once
// What every harness shares: the input as text or bytes, quiet logging, scratch folders for the
// game's files, and a check that stops the fuzzer with a message when a round trip changes a value.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Files.h"

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline std::vector<std::uint8_t> Bytes(const std::uint8_t* data, std::size_t size) {
    return {data, data + size};
}

// The input as texts split at NUL bytes (command-line arguments, file names), at most
// kMaxArguments of them.
inline constexpr std::size_t kMaxArguments = 256;
inline std::vector<std::string> Arguments(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    const std::string_view text = Text(data, size);
    std::size_t start = 0;
    while (start <= text.size() && args.size() < kMaxArguments) {
        const std::size_t end = std::min(text.find('\0', start), text.size());
        args.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return args;
}

// The game's data and config folders point at a fresh scratch folder (once per process).
inline const std::string& ScratchFolder() {
    static const std::string folder = [] {
        // In memory where there is such a folder: the harnesses write files at every run.
        std::string pattern = engine::Files::IsDirectory("/dev/shm") ? "/dev/shm/beamfield-fuzz-XXXXXX"
                                                                     : "/tmp/beamfield-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern.data());
        if (!made) std::abort();
        engine::Files::SetPersistentDataPath(std::string(made) + "/data");
        engine::Files::SetConfigPath(std::string(made) + "/config");
        engine::Files::SetResourcesPath(BEAMFIELD_RESOURCES);
        return std::string(made);
    }();
    return folder;
}

// A round trip that changed what was accepted is a finding.
inline void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

}  // namespace fuzz
