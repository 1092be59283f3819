/*
 * Finds this process's threads named "llvmpipe-..." and pins them to the allowed cores in turn on
 * Linux; elsewhere both functions do nothing. Only threads already running at the call are
 * reached.
 */
#include "platform/render/rasteriser_threads.hpp"

#ifdef __linux__
#include <sched.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#endif

namespace velkaro::render {

#ifdef __linux__

std::vector<int> rasteriser_threads() {
    std::vector<int> found;
    std::error_code error;
    // With the error code, a directory that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(entry.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name.rfind("llvmpipe-", 0) == 0)
            found.push_back(std::stoi(entry.path().filename().string()));
    }
    return found;
}

int spread_rasteriser_threads() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return 0;
    std::vector<int> cores;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &allowed)) cores.push_back(c);
    if (cores.size() < 2) return 0;
    int pinned = 0;
    const std::vector<int> threads = rasteriser_threads();
    for (size_t i = 0; i < threads.size(); ++i) {
        cpu_set_t one;
        CPU_ZERO(&one);
        // Cores are reused once they run out: with 4 cores, the fifth thread shares the first
        // core.
        CPU_SET(cores[i % cores.size()], &one);
        if (sched_setaffinity(threads[i], sizeof one, &one) == 0) ++pinned;
    }
    return pinned;
}

#else

std::vector<int> rasteriser_threads() { return {}; }
int spread_rasteriser_threads() { return 0; }

#endif

}  // namespace velkaro::render
