#pragma once

namespace controls
{
// The entry the Up arrow chooses: the one before the shown entry, wrapping to the last one.
int ChosenIndexAbove(int selectedIndex, int count);
// The entry the Down arrow chooses: the one after the shown entry, wrapping to the first one.
int ChosenIndexBelow(int selectedIndex, int count);
}
