#pragma once
#include <cstdlib>

// CI runs every benchmark program once, only to see that each benchmark still builds and runs to its end: its
// test ("bench.<folder>") sets CORVANE_BENCH_SMALL, and a benchmark whose full workload takes minutes under the
// sanitizer picks a smaller one here. Run by hand, without the variable, every benchmark measures the full one.
namespace benchworkload
{
inline bool IsSmall()
{
    const char* value = std::getenv("CORVANE_BENCH_SMALL");
    return value != nullptr && *value != '\0' && *value != '0';
}

// The full size or count when measuring; the small one in CI's single run.
template <typename T>
T Pick(T full, T small)
{
    return IsSmall() ? small : full;
}
}
