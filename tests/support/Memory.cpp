/*
 * Measures the test process's memory through the sanitizer's allocator, glibc or the proc file
 * system.
 */
#include "support/Memory.h"

#include <malloc.h>

#include <fstream>
#include <string>

// Weak, so the binary links without a sanitizer too; the address is then null, which the functions
// below test for.
extern "C" __attribute__((weak)) std::size_t __sanitizer_get_current_allocated_bytes();

namespace testing_support {

std::size_t LiveHeapBytes()
{
    if (__sanitizer_get_current_allocated_bytes)
        return __sanitizer_get_current_allocated_bytes();
    return mallinfo2().uordblks;
}

bool UnderSanitizer() { return __sanitizer_get_current_allocated_bytes != nullptr; }

namespace {

// A "Vm...:" line of /proc/self/status, in megabytes (0 when it cannot be read).
double StatusMegabytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string name;
    double kilobytes = 0.0;
    std::string unit;
    while (status >> name) {
        if (name == field + ":" && status >> kilobytes >> unit)
            return kilobytes / 1024.0;
        // Drops the rest of a line that doesn't match, so the next word read is a field name
        // again.
        std::getline(status, unit);
    }
    return 0.0;
}

}

double ResidentMegabytes() { return StatusMegabytes("VmRSS"); }

}
