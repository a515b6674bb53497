// CLOCK_MONOTONIC in seconds, for the tools that time their work.
#pragma once

#include <time.h>

inline double MonotonicSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
