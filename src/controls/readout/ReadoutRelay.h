#pragma once
#include "controls/ParamBinding.h"
#include <functional>
#include <utility>

namespace controls
{
// Bound to the readout a widget holds: the readout's click and typed entry become the widget's own posts, so that
// the widget's owner hears them from the widget. The rest of what the readout posts (its cancel) stays with it.
class ReadoutRelay : public ParamWidgetListener
{
public:
    // beforeTyped, when given, runs before a typed entry is passed on (a widget that keeps the typed number).
    explicit ReadoutRelay(LUMEffectParam& holder, std::function<void()> beforeTyped = {})
        : m_holder(holder), m_beforeTyped(std::move(beforeTyped))
    {
    }

    void ParamValueChanged(LUMEffectParam&, const ParamWireValue&) override {}
    void ParamActed(LUMEffectParam&, ParamChangeCode action, uint32_t) override
    {
        if (action != Activated && action != ValueTyped)
            return;
        if (action == ValueTyped && m_beforeTyped)
            m_beforeTyped();
        m_holder.PostChangeOf(action);
    }

private:
    LUMEffectParam& m_holder;
    std::function<void()> m_beforeTyped;
};
}
