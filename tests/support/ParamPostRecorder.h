#pragma once
#include "controls/ParamBinding.h"
#include <vector>

// Bound to a widget, writes down in order what the widget posts: each post's change code and detail, and the values
// its value changes send. A value change is heard without its code; it is written down as the code the test names
// (ButtonClicked for a button's click), with detail 0.
struct ParamPostRecorder : ParamWidgetListener
{
    explicit ParamPostRecorder(LUMEffectParam& widget, ParamChangeCode valueChangeCode = ValueChanged)
        : binding(widget), valueCode(valueChangeCode)
    {
        binding.BindListener(this);
    }
    ~ParamPostRecorder()
    {
        if (binding.BoundListener() == this)
            binding.BindListener(nullptr);
    }
    ParamPostRecorder(const ParamPostRecorder&) = delete;
    ParamPostRecorder& operator=(const ParamPostRecorder&) = delete;

    void ParamValueChanged(LUMEffectParam&, const ParamWireValue& value) override
    {
        codes.push_back(valueCode);
        details.push_back(0);
        values.push_back(value);
    }
    void ParamActed(LUMEffectParam&, ParamChangeCode action, uint32_t detail) override
    {
        codes.push_back(action);
        details.push_back(detail);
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
    const ParamChangeCode valueCode;
    std::vector<uint32_t> codes;
    std::vector<uint32_t> details;
    std::vector<ParamWireValue> values;
};
