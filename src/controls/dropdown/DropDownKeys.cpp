#include "controls/dropdown/DropDownKeys.h"

namespace controls
{
int ChosenIndexAbove(int selected, int count)
{
    if (selected <= 0)
        return count - 1;
    if (selected > count)
        return 0;
    return selected - 1;
}

int ChosenIndexBelow(int selected, int count)
{
    const int next = selected + 1;
    return next < count ? next : 0;
}
}
