#pragma once

#include <cstdint>

// What libsnakelocks_malloc_count.so exports when it is preloaded. A program looks the symbols
// up with dlsym(RTLD_DEFAULT, ...) so that it runs the same without the preload.
extern "C" {
// Calls of malloc, calloc, realloc and the aligned allocators so far, on every thread.
std::uint64_t snakelocks_malloc_calls();
// Calls of free so far, on every thread.
std::uint64_t snakelocks_free_calls();
}
