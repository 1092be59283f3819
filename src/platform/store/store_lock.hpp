// One copy of the game on a store at a time: a lock on a file in the store's
// folder, held while the game runs and let go by the system when it ends,
// however it ends.
#pragma once
#include <filesystem>
#include <memory>

namespace velkaro {

class StoreLock {
public:
    // The lock, or null when another copy of the game holds it. A folder where
    // the lock file cannot be made (read-only) gives a lock that holds nothing,
    // with one log line: the store there cannot be written either.
    static std::unique_ptr<StoreLock> take(const std::filesystem::path& folder);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    explicit StoreLock(int file) : file_(file) {}
    int file_;
};

}  // namespace velkaro
