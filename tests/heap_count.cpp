// Replaces the global operator new and delete of a test program to count the bytes it holds.
// The other forms (arrays, nothrow, sized) forward to these in the standard library.
#include "tests/heap_count.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int64_t> InUse{0};

// The size is kept in front of the block; the front keeps the block's alignment.
constexpr size_t FRONT = alignof(std::max_align_t);

}  // namespace

int64_t HeapInUse() { return InUse.load(); }

void* operator new(size_t Size) {
  auto* Block = static_cast<unsigned char*>(std::malloc(Size + FRONT));
  if (Block == nullptr) throw std::bad_alloc();
  *reinterpret_cast<size_t*>(Block) = Size;
  InUse += static_cast<int64_t>(Size);
  return Block + FRONT;
}

void operator delete(void* Ptr) noexcept {
  if (Ptr == nullptr) return;
  unsigned char* Block = static_cast<unsigned char*>(Ptr) - FRONT;
  InUse -= static_cast<int64_t>(*reinterpret_cast<size_t*>(Block));
  std::free(Block);
}

void operator delete(void* Ptr, size_t) noexcept { operator delete(Ptr); }
