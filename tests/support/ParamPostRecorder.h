#pragma once
#include "controls/ParamBinding.h"
#include <cstdint>
#include <vector>

namespace testsupport
{
// Stands between a parameter widget and the listener bound to it (none is fine): writes down in order what the
// widget delivers, each post's change code and detail and the values its value changes send, and passes every call
// on, so that the owner still does what it does. A value change is heard without a code or detail of its own: it
// is written down as valueChangeCode, what a value change is on this widget (ButtonClicked for a button's click),
// with detail 0. Going, it binds the listener it found again. Message thread only.
class ParamPostRecorder : public ParamWidgetListener
{
public:
    explicit ParamPostRecorder(LUMEffectParam& widget, ParamChangeCode valueChangeCode = ValueChanged)
        : binding(widget), m_valueCode(valueChangeCode), m_passOn(widget.BoundListener())
    {
        binding.BindListener(this);
    }
    ~ParamPostRecorder()
    {
        if (binding.BoundListener() == this)
            binding.BindListener(m_passOn);
    }
    ParamPostRecorder(const ParamPostRecorder&) = delete;
    ParamPostRecorder& operator=(const ParamPostRecorder&) = delete;

    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value) override
    {
        codes.push_back(m_valueCode);
        details.push_back(0);
        values.push_back(value);
        if (m_passOn != nullptr)
            m_passOn->ParamValueChanged(widget, value);
    }
    void ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t detail) override
    {
        codes.push_back(action);
        details.push_back(detail);
        if (m_passOn != nullptr)
            m_passOn->ParamActed(widget, action, detail);
    }
    void ParamGestureBegan(LUMEffectParam& widget) override
    {
        if (m_passOn != nullptr)
            m_passOn->ParamGestureBegan(widget);
    }
    void ParamGestureEnded(LUMEffectParam& widget) override
    {
        if (m_passOn != nullptr)
            m_passOn->ParamGestureEnded(widget);
    }
    void ParamTransferReady(LUMEffectParam& widget) override
    {
        if (m_passOn != nullptr)
            m_passOn->ParamTransferReady(widget);
    }

    // Delivers the pending post and returns the codes written down so far.
    std::vector<uint32_t> Flush()
    {
        binding.dispatchPendingMessages();
        return codes;
    }
    // Delivers the pending post and returns the code written down last; EditCancelled before any.
    uint32_t LastCode()
    {
        Flush();
        return codes.empty() ? static_cast<uint32_t>(EditCancelled) : codes.back();
    }

    LUMEffectParam& binding;
    std::vector<uint32_t> codes;
    std::vector<uint32_t> details;
    std::vector<ParamWireValue> values;

private:
    const ParamChangeCode m_valueCode;
    ParamWidgetListener* m_passOn;
};
}
