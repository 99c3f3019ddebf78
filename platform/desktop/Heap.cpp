#include "platform/desktop/Heap.h"

#include <malloc.h>

namespace platform {

void ReturnBigBuffers() {
  // A fixed threshold: the allocator would otherwise raise it to the size
  // of the first big buffer freed (a full-screen picture, 1.8 MiB).
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

}  // namespace platform
