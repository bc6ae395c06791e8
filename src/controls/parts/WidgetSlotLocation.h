#pragma once

// A widget naming a stored item on the device by bank and slot.
class WidgetSlotLocation
{
public:
    // A negative number keeps the one it names now.
    virtual void ShowSlotLocation(int bank, int slot) = 0;

protected:
    ~WidgetSlotLocation() = default;
};
