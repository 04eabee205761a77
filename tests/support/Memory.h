#pragma once
#include <cstddef>

namespace testing_support {

// Bytes of heap in use now: the sanitizer's exact count in sanitizer builds, malloc's otherwise.
std::size_t LiveHeapBytes();
// Whether a sanitizer's allocator runs this process (its shadow and quarantine swell the resident size).
bool UnderSanitizer();
// The process's resident size now, in megabytes.
double ResidentMegabytes();

}
