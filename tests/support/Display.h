#pragma once
#include <cstdlib>

namespace testsupport
{
// Whether an X server is there to show windows on.
inline bool HasDisplay()
{
    return std::getenv("DISPLAY") != nullptr;
}
}
