#pragma once
#include "controls/ParamWidgetListener.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>
#include <memory>
#include <vector>

class LUMEffectParam;

namespace device
{
class NexoDeviceManager;
}
namespace effects
{
class EffectLayoutManager;
}
namespace paramctrl
{
class NexoControlManager;
}

namespace panels
{
// Where a page's controls come from; any may be null (then none are made).
struct LayoutPageSources
{
    effects::EffectLayoutManager* layouts = nullptr;
    paramctrl::NexoControlManager* controls = nullptr;
    device::NexoDeviceManager* device = nullptr; // its firmware picks the page's entries
};

// The controls of a block type's first layout page for the device's firmware, made for the Global effect in the
// layout's focus order, each bound to one listener. A layout without the block type or the page makes none.
// Message thread only.
class LayoutPageControls
{
public:
    using Controls = std::vector<std::unique_ptr<LUMEffectParam>>;

    explicit LayoutPageControls(ParamWidgetListener& listener) : m_listener(listener) {}
    ~LayoutPageControls() { Clear(); }

    // Makes the page's controls afresh; `place` puts each control's component where it shows. False when the
    // layout has no such page.
    bool Build(const LayoutPageSources& sources, juce::uint16 blockType,
               const std::function<void(juce::Component&)>& place);
    // Deletes the controls, closing an open value editor first and taking each off its parent.
    void Clear();
    bool IsValueEditorOpen() const;

    const Controls& Get() const { return m_controls; }

private:
    ParamWidgetListener& m_listener;
    Controls m_controls;
};
}
