#pragma once
#include "controls/ParamChangeCode.h"
#include <cstdint>

class LUMEffectParam;
struct ParamWireValue;

// What a parameter widget tells the one owner bound to it, always on the message thread. A value change and the
// other actions arrive when the widget's posted change is delivered (posts made before a delivery merge into the
// last one); a gesture's begin and end arrive at once, from the mouse press and release that make it.
class ParamWidgetListener
{
public:
    // The player set the widget's value: turned, dragged, clicked or picked it. value is what the widget sends: the
    // value it posted with the change, or else its value at the delivery.
    virtual void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value) = 0;
    // Any other action: a step, a reset, typed text, a click that sets nothing, a menu or modifier request, a
    // picker's own command (detail tells which).
    virtual void ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t detail) = 0;
    // The player pressed the widget to turn it, and let it go; an owner that needs neither ignores them.
    virtual void ParamGestureBegan(LUMEffectParam&) {}
    virtual void ParamGestureEnded(LUMEffectParam&) {}
    // A file dropped on the widget was read, confirmed by the player and packed: its TransferBytes are ready to
    // send. Told at once, from the drop; an owner that sends no files ignores it.
    virtual void ParamTransferReady(LUMEffectParam&) {}

protected:
    ~ParamWidgetListener() = default;
};
