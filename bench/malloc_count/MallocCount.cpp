// Wraps the C allocator of the whole process: each call is counted, then handed to the next
// definition (the C library's), found with dlsym(RTLD_NEXT).
#include "bench/malloc_count/MallocCount.h"

#include <dlfcn.h>

#include <atomic>
#include <cstddef>

namespace {

std::atomic<std::uint64_t> g_allocations{0};
std::atomic<std::uint64_t> g_frees{0};

using MallocFunction = void* (*)(std::size_t);
using CallocFunction = void* (*)(std::size_t, std::size_t);
using ReallocFunction = void* (*)(void*, std::size_t);
using FreeFunction = void (*)(void*);
using MemalignFunction = void* (*)(std::size_t, std::size_t);
using PosixMemalignFunction = int (*)(void**, std::size_t, std::size_t);

// dlsym itself may call calloc before the real one is known: those few calls are served from
// here and never freed.
alignas(std::max_align_t) unsigned char g_bootstrap[8192];
std::size_t g_bootstrapUsed = 0;

bool FromBootstrap(const void* memory) {
  const auto* bytes = static_cast<const unsigned char*>(memory);
  return bytes >= g_bootstrap && bytes < g_bootstrap + sizeof g_bootstrap;
}

void* BootstrapAllocate(std::size_t bytes) {
  constexpr std::size_t align = alignof(std::max_align_t);
  const std::size_t rounded = (bytes + align - 1) / align * align;
  if (g_bootstrapUsed + rounded > sizeof g_bootstrap) return nullptr;
  void* memory = g_bootstrap + g_bootstrapUsed;
  g_bootstrapUsed += rounded;
  return memory;  // static storage: already zero, as calloc promises
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

struct RealAllocator {
  MallocFunction malloc = nullptr;
  CallocFunction calloc = nullptr;
  ReallocFunction realloc = nullptr;
  FreeFunction free = nullptr;
  MemalignFunction memalign = nullptr;
  MemalignFunction alignedAlloc = nullptr;
  PosixMemalignFunction posixMemalign = nullptr;
};

RealAllocator g_real;
bool g_resolving = false;

const RealAllocator& Real() {
  if (g_real.free == nullptr && !g_resolving) {
    g_resolving = true;
    g_real.malloc = Next<MallocFunction>("malloc");
    g_real.calloc = Next<CallocFunction>("calloc");
    g_real.realloc = Next<ReallocFunction>("realloc");
    g_real.memalign = Next<MemalignFunction>("memalign");
    g_real.alignedAlloc = Next<MemalignFunction>("aligned_alloc");
    g_real.posixMemalign = Next<PosixMemalignFunction>("posix_memalign");
    g_real.free = Next<FreeFunction>("free");
    g_resolving = false;
  }
  return g_real;
}

void CountAllocation() {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

// The C library declares its allocator noexcept in C++; the wrappers must match.
extern "C" {

std::uint64_t snakelocks_malloc_calls() {
  return g_allocations.load(std::memory_order_relaxed);
}

std::uint64_t snakelocks_free_calls() {
  return g_frees.load(std::memory_order_relaxed);
}

void* malloc(std::size_t bytes) noexcept {
  const RealAllocator& real = Real();
  if (real.malloc == nullptr) return BootstrapAllocate(bytes);
  CountAllocation();
  return real.malloc(bytes);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
  const RealAllocator& real = Real();
  if (real.calloc == nullptr) {
    if (size != 0 && count > sizeof g_bootstrap / size) return nullptr;
    return BootstrapAllocate(count * size);
  }
  CountAllocation();
  return real.calloc(count, size);
}

void* realloc(void* memory, std::size_t bytes) noexcept {
  const RealAllocator& real = Real();
  // Bootstrap blocks are never grown: dlsym does not do it.
  if (real.realloc == nullptr || FromBootstrap(memory)) return nullptr;
  CountAllocation();
  return real.realloc(memory, bytes);
}

void free(void* memory) noexcept {
  if (memory == nullptr || FromBootstrap(memory)) return;
  g_frees.fetch_add(1, std::memory_order_relaxed);
  Real().free(memory);
}

void* memalign(std::size_t alignment, std::size_t bytes) noexcept {
  CountAllocation();
  return Real().memalign(alignment, bytes);
}

void* aligned_alloc(std::size_t alignment, std::size_t bytes) noexcept {
  CountAllocation();
  return Real().alignedAlloc(alignment, bytes);
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t bytes) noexcept {
  CountAllocation();
  return Real().posixMemalign(memory, alignment, bytes);
}

}  // extern "C"
