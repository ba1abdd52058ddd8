// A fresh, empty folder of a test's own under the system's temporary folder.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace test_support {

// The tag names the folder's use; the process and a counter keep folders of
// tests that run at the same time apart. The caller removes it when done.
inline std::filesystem::path MakeTempFolder(const std::string& tag) {
    static std::atomic<int> counter{0};
    const auto path =
        std::filesystem::temp_directory_path() /
        ("quorvane-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

}  // namespace test_support
