// Helpers of the store tests: unique temporary folders, cleaned up.
#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace velkaro::test {

// Owns one folder from construction to destruction, so whatever uses its files must be done before
// it goes out of scope.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        std::random_device rd;
        // The process id separates test programs running side by side, the counter separates
        // folders within one process, and the random number covers a process id used again.
        path_ = std::filesystem::temp_directory_path() /
                ("velkaro-store-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" +
                 std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // Taking an error_code keeps remove_all from throwing on a file system error, and the
        // result is dropped.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace velkaro::test
