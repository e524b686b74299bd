// Bytes the test program holds through operator new and has not yet deleted. Counted by the
// program's own operator new, so it reads the same in the plain build and under the sanitizers,
// whose allocator the C library's statistics do not see.
#pragma once

#include <cstdint>

int64_t HeapInUse();
