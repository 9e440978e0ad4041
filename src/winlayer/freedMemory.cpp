#include "freedMemory.h"

#include <cstdlib> // defines __GLIBC__ on the C library that has mallopt
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void returnFreedBlocksToSystem() {
#if defined(__GLIBC__)
    // A fixed threshold also stops the library from raising it after each
    // large block freed, which is what keeps the next one in the heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}
