// Keeps the software rasteriser's threads one to a core. Left to itself the
// scheduler now and then wakes two of them on the same core while another
// stands idle, and that frame takes twice as long; pinned, every frame has all
// the cores the game may use. Under a hardware driver there are no such
// threads and nothing changes.
#pragma once
#include <vector>

namespace velkaro::render {

// Mesa's llvmpipe threads of this process, by thread id (Linux only; empty elsewhere).
std::vector<int> rasteriser_threads();

// Pins those threads in turn to the cores this process may run on. Returns
// how many were pinned.
int spread_rasteriser_threads();

}  // namespace velkaro::render
