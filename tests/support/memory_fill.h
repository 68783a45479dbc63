// Fresh memory filled with a chosen byte (glibc's malloc): a result that
// depends on what memory held before shows as a difference between two
// fills. AddressSanitizer's own malloc ignores it (it fills with its own byte).
#pragma once

#include <malloc.h>

namespace test_support {

// New blocks come filled with ~byte, freed ones with byte.
inline void fillFreshMemoryWith(int byte)
{
    // the largest picture's pixels (16 MB) from the heap too, not from fresh zeroed pages
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_PERTURB, byte);
}

} // namespace test_support
