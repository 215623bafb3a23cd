/*
 * Finds the counter by name among loaded libraries, leaving null if absent.
 */
#include "bench/PreloadedMallocCount.h"

#include <dlfcn.h>

namespace engine::bench {

PreloadedMallocCount::PreloadedMallocCount()
    : m_calls(reinterpret_cast<Calls>(dlsym(RTLD_DEFAULT, "snakelocks_malloc_calls"))) {
}

}  // namespace engine::bench
