// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/SdlAllocationCap.h"

#include <SDL.h>
#include <malloc.h>

#include <cstdint>
#include <limits>
#include <mutex>

namespace tw::platform {
namespace {

constexpr size_t kNoCeiling = std::numeric_limits<size_t>::max();

// SDL on Linux allocates with the C library, whose blocks tell their size: what a block
// holds is counted when it is taken and when it is given back. Only the thread that decodes
// counts: the audio thread and the game's own go on as they would.
thread_local size_t ceiling = kNoCeiling;
thread_local int64_t taken = 0;
std::once_flag wrapped;

SDL_malloc_func sdlMalloc = nullptr;
SDL_calloc_func sdlCalloc = nullptr;
SDL_realloc_func sdlRealloc = nullptr;
SDL_free_func sdlFree = nullptr;

int64_t sizeOf(void* block) {
  if (!block) return 0;
#ifdef _WIN32
  return static_cast<int64_t>(_msize(block));
#else
  return static_cast<int64_t>(malloc_usable_size(block));
#endif
}

// Whether `bytes` more, once `released` bytes are given back, stay under the ceiling.
bool fits(size_t bytes, int64_t released) {
  const size_t limit = ceiling;
  if (limit == kNoCeiling) return true;
  const int64_t after = taken - released;
  return bytes <= limit && after + static_cast<int64_t>(bytes) <= static_cast<int64_t>(limit);
}

void count(int64_t bytes) {
  if (ceiling != kNoCeiling) taken += bytes;
}

void* cappedMalloc(size_t bytes) {
  if (!fits(bytes, 0)) return nullptr;
  void* block = sdlMalloc(bytes);
  count(sizeOf(block));
  return block;
}

void* cappedCalloc(size_t items, size_t size) {
  if (size != 0 && items > kNoCeiling / size) return nullptr;
  if (!fits(items * size, 0)) return nullptr;
  void* block = sdlCalloc(items, size);
  count(sizeOf(block));
  return block;
}

void* cappedRealloc(void* block, size_t bytes) {
  const int64_t before = sizeOf(block);
  if (!fits(bytes, before)) return nullptr;
  void* moved = sdlRealloc(block, bytes);
  // A zero size may free the block and give nothing back.
  if (moved || bytes == 0) count(sizeOf(moved) - before);
  return moved;
}

void cappedFree(void* block) {
  count(-sizeOf(block));
  sdlFree(block);
}

// A block taken before the wrapping and given back after goes back through the wrapper to
// the same C library.
void wrapOnce() {
  std::call_once(wrapped, [] {
    SDL_GetMemoryFunctions(&sdlMalloc, &sdlCalloc, &sdlRealloc, &sdlFree);
    SDL_SetMemoryFunctions(cappedMalloc, cappedCalloc, cappedRealloc, cappedFree);
  });
}

}  // namespace

SdlAllocationCap::SdlAllocationCap(size_t bytes) {
  wrapOnce();
  taken = 0;
  ceiling = bytes;
}

SdlAllocationCap::~SdlAllocationCap() {
  ceiling = kNoCeiling;
}

}  // namespace tw::platform
