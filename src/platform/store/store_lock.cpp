/*
 * Holds an exclusive flock on a file in the store's folder for as long as the StoreLock object
 * lives.
 */
#include "platform/store/store_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/log.hpp"

namespace velkaro {

std::unique_ptr<StoreLock> StoreLock::take(const std::filesystem::path& folder) {
    const auto path = folder / "velkaro.lock";
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) {
        log_line("store lock: cannot make " + path.string() + " (" + std::strerror(errno) + ")");
        // Not null, so the caller can tell this from a refused lock; the destructor skips -1.
        return std::unique_ptr<StoreLock>(new StoreLock(-1));
    }
    // LOCK_NB makes a second copy fail at once instead of waiting.
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        ::close(file);
        return nullptr;
    }
    return std::unique_ptr<StoreLock>(new StoreLock(file));
}

StoreLock::~StoreLock() {
    if (file_ >= 0) ::close(file_);  // closing lets the lock go
}

}  // namespace velkaro
