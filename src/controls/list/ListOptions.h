#pragma once

namespace controls
{
// How a cell list answers clicks and keys: the selection it allows and the codes it posts.
struct ListOptions
{
    bool multipleSelection = false;
    bool notifyOnMouseDown = true;
    bool hotAreaClickNotifies = false;
    bool renameOnClickAgain = false;
    // A cell that outgrows the layout has the list refill itself in place.
    bool refreshInPlace = false;
    bool notifyOnKeyboardMove = false;
    int keyboardMoveCode = 2, returnKeyCode = 2;
    bool spaceKeyNotifies = true;
};
}
