#pragma once
#include <cstddef>

namespace testing_support {

// Bytes of heap in use now: the sanitizer's exact count in sanitizer builds, malloc's otherwise.
std::size_t LiveHeapBytes();

}
