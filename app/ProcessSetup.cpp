#include "ProcessSetup.h"

#include <malloc.h>
#include <cfenv>

void SetUpProcess()
{
    fedisableexcept(FE_ALL_EXCEPT);
    // Freed memory at the top of the heap stays with the process up to
    // 64 MiB, and blocks up to 32 MiB (a whole picture buffer) come from the
    // heap rather than from a mapping of their own, so a frame reuses what
    // the one before it freed. The peak resident size does not change.
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
}
