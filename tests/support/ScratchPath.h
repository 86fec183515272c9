#pragma once
// Paths in the temporary folder that belong to this test process alone: the tests of several
// checkouts run on one machine at once, and a fixed name lets one run delete another's files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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

}  // namespace testsupport
