#pragma once
#include "blockeditor/ParamAttachment.h"
#include "controls/ParamBinding.h"
#include "effects/layouts/LayoutSelection.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

namespace app
{
class GlobalConfiguration;
}
namespace comm
{
class DeviceConversation;
}
namespace effects
{
class BlockSetCnt;
class EffectManager;
}
namespace paramctrl
{
class NexoControlManager;
class PageLayout;
}

namespace blockeditor
{
class ParamAttachments;

// What the page's controls are made with: the control factory, the device's definitions (may be null), the
// edited block, the firmware the layout entries are chosen for, the panel's zoom and whether it is enabled.
struct PageBuild
{
    paramctrl::NexoControlManager& factory;
    const effects::EffectManager* effects = nullptr;
    juce::uint16 effectId = 0;
    effects::FirmwareVersion firmware;
    double scale = 1.0;
    bool enabled = true;
};

// The block editor page's parameter controls, children of the panel, and the hidden holders that keep the
// values of the edited block's parameters no control shows. A control without a block of its own belongs to
// the edited block (defaultEffectId below). Message thread only.
class PageControls
{
public:
    // The controls are shown in parent and bound by attachments of attachments (the holders too, which take their
    // values); the mouse of the knobs, sliders, drop-downs and buttons goes to mouse.
    PageControls(juce::Component& parent, ParamAttachments& attachments, juce::MouseListener& mouse);
    ~PageControls();

    const juce::Array<LUMEffectParam*>& Controls() const { return m_controls; }
    const juce::Array<LUMEffectParam*>& Holders() const { return m_holders; }

    // Adds the controls of list that apply to the firmware, laid out by layout (mixer: in the mixer part), each
    // one bound by an attachment.
    void Create(const PageBuild& build, const paramctrl::PageLayout& layout, const effects::EditorControlList& list,
                bool mixer);
    // Holds the value of each of effectId's parameters ids that no control shows.
    void Hold(juce::uint16 effectId, const std::vector<juce::uint16>& ids);
    // Gives the controls the focus orders from 1 on; the next free order.
    int Number();
    // Closes open list pickers, then removes and deletes every control and holder.
    void TearDown();
    void SetEnabled(bool enabled);
    void ApplySettings(const app::GlobalConfiguration* settings);

    // The control that is component; null when none is.
    LUMEffectParam* ControlOf(const juce::Component* component) const;
    LUMEffectParam* Find(juce::uint16 effectId, juce::uint16 paramId, juce::uint16 defaultEffectId) const;
    // The blocks other than defaultEffectId whose parameters the controls show.
    std::vector<juce::uint16> OtherBlocks(juce::uint16 defaultEffectId) const;
    // Whether a control was made before the device's definitions told its range or its modifier mark.
    bool BuiltWithoutDefinitions(const effects::EffectManager& effects, juce::uint16 defaultEffectId) const;

    // Asks the device for the value (and the modifier mark) of each parameter the controls, the holders and
    // extra show, and for the second values the controls show, once each, at nowMs; their blocks are watched
    // afresh, their counters asked first (see effects::ObjectSetCnt::TakeNextAnswersAsSeen).
    void RequestValues(comm::DeviceConversation& requests, effects::BlockSetCnt& watched, juce::uint16 defaultEffectId,
                       const juce::Array<LUMEffectParam*>& extra, juce::uint32 nowMs) const;
    // The device's definitions tell effectId's paramId's range: its control takes it; whether the range changed.
    bool TakeRange(juce::uint16 effectId, juce::uint16 paramId, const effects::EffectManager& effects,
                   juce::uint16 defaultEffectId);
    // A control that a controlling parameter shows only for some of its values (effectId's, on channel) is shown
    // when the value held is one of them, and hidden while none is held.
    static void ShowByControllingValue(LUMEffectParam& control, const effects::EffectManager& effects,
                                       juce::uint16 effectId, std::uint32_t channel);
    // The device told whether a modifier drives effectId's paramId.
    void TakeModifierAttached(juce::uint16 effectId, juce::uint16 paramId, bool attached, juce::uint16 defaultEffectId);

    // The kind of a control as the page's mouse handling sees it: 7 a button or toggle, 2 a drop-down, 1 a knob
    // or slider, 0 any other.
    static int KindOf(LUMEffectParam* control);

private:
    juce::Component& m_parent;
    ParamAttachments& m_attachments;
    juce::MouseListener& m_mouse;
    juce::Array<LUMEffectParam*> m_controls;
    juce::Array<LUMEffectParam*> m_holders;
    std::vector<std::unique_ptr<ParamAttachment>> m_attached;
};
}
