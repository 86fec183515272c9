#pragma once
// Paths in the temporary folder that belong to this test process alone: the tests of several
// checkouts run on one machine at once, and a fixed name lets one run delete another's files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport {

// "<temp>/beamfield-<stem>-<pid><extension>" for a name "<stem><extension>".
inline std::filesystem::path ScratchPath(const std::string& name) {
    const std::filesystem::path given(name);
    return std::filesystem::temp_directory_path() /
           ("beamfield-" + given.stem().string() + "-" + std::to_string(::getpid()) + given.extension().string());
}

// The same, named after the running test too, for fixtures whose tests ctest runs side by side.
inline std::filesystem::path TestScratchPath(const std::string& name) {
    const std::filesystem::path given(name);
    return ScratchPath(given.stem().string() + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                       given.extension().string());
}

// A folder of the running test's own, made empty at once and removed with all it holds at the end.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name) : path_(TestScratchPath(name).string()) {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
        std::filesystem::create_directories(path_, ignored);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace testsupport
