/*
 * Picks five consecutive page numbers with the current page in the middle, except near either end:
 * page 9 of 10 gives 6 to 10, index 3 selected.
 */
#include "controls/layout/PageWindow.h"

namespace controls
{
PageWindow PageWindowFor(int p, int n, int buttonCount)
{
    if (p >= 1 && p <= 5 && n <= 5)
        return { true, 1, p <= buttonCount ? p - 1 : -1 };
    if (p >= 3)
    {
        if (p < n - 1)
            return { true, p - 2, 2 };
        if (p == n - 1)
            return { true, p - 3, 3 };
        if (p == n)
            return { true, p - 4, 4 };
        // The page lies past the last one, such as 7 of 6.
        return {};
    }
    if (p == 2 || p == 1)
        return { true, 1, p - 1 };
    return {};
}
}
