#pragma once
#include "controls/ParamBinding.h"
#include <cstdint>
#include <vector>

namespace testsupport
{
// Stands between a parameter widget and the listener bound to it (none is fine): writes down each action the
// widget delivers, in order, as its code and detail, and passes every call on, so that the owner still does what
// it does. A value change comes without a code or detail of its own: it is written down as valueCode, what a value
// change is on this widget (a button's is its click), with detail 0. Going, it binds the listener it found again.
// Message thread only.
class ParamPostRecorder : public ParamWidgetListener
{
public:
    struct Post
    {
        uint32_t code = 0;
        uint32_t detail = 0;
    };

    explicit ParamPostRecorder(LUMEffectParam& widget, ParamChangeCode valueCode = ValueChanged)
        : m_widget(widget), m_valueCode(valueCode), m_passOn(widget.BoundListener())
    {
        m_widget.BindListener(this);
    }
    ~ParamPostRecorder()
    {
        if (m_widget.BoundListener() == this)
            m_widget.BindListener(m_passOn);
    }
    ParamPostRecorder(const ParamPostRecorder&) = delete;
    ParamPostRecorder& operator=(const ParamPostRecorder&) = delete;

    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value) override
    {
        posts.push_back({ m_valueCode, 0 });
        if (m_passOn != nullptr)
            m_passOn->ParamValueChanged(widget, value);
    }
    void ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t detail) override
    {
        posts.push_back({ action, detail });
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

    std::vector<Post> posts;

private:
    LUMEffectParam& m_widget;
    ParamChangeCode m_valueCode;
    ParamWidgetListener* m_passOn;
};
}
