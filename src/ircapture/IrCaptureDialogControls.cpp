#include "ircapture/IrCaptureDialog.h"
#include "panels/paramrequests/ParamValueReplies.h"

namespace ircapture
{
// A value reply: the control of the parameter shows it; the IR type switches the time graphs, the capture method
// the wiring diagram.
void IrCaptureDialog::ShowValue(const comm::ParamValueEntry& entry)
{
    if (entry.effectId != ircapturejobs::kGlobalEffectId)
        return;
    m_values[entry.parameterId] = entry.integerValue;
    for (auto& control : m_controls.Get())
    {
        if (control->paramId != entry.parameterId)
            continue;
        panels::ShowValueReply(*control, entry);
        break;
    }
    if (entry.parameterId == ircapturejobs::kIrTypeParam)
    {
        const bool lumen = entry.integerValue == ircapturejobs::kLumenIrType;
        if (m_graphs[1] != nullptr)
            m_graphs[1]->setVisible(!lumen);
        if (m_graphs[2] != nullptr)
            m_graphs[2]->setVisible(lumen);
    }
    if (entry.parameterId == ircapturejobs::kCaptureMethodParam)
        for (int method = 0; method < 2; ++method)
            if (auto* image = m_methodImages[method].get())
                image->setVisible((entry.integerValue != 0) == (method == 1));
}
}
