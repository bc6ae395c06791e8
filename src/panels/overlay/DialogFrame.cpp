/*
 * Centres a panel in the fixed content size and derives the body rectangle from it.
 */
#include "panels/overlay/DialogFrame.h"

namespace panels
{
DialogFrame DialogFrame::Centred(int width, int height)
{
    const int x = kContentWidth / 2 - width / 2;
    const int y = kContentHeight / 2 - height / 2;
    // The body starts on the title strip's last row and ends one pixel above the panel's bottom:
    // 600 x 400 gives a panel at (340, 266) and a body at (341, 293) sized 598 x 372.
    return { { x, y, width, height }, { x + 1, y + kTitleHeight - 1, width - 2, height - kTitleHeight } };
}
}
