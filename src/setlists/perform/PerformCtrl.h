#pragma once
#include "appui/PanelServices.h"
#include "comm/engine/DeviceConversation.h"
#include "controls/ParamWidgetListener.h"
#include "effects/MirroredValue.h"
#include "setlists/perform/PerformCtrlProps.h"
#include "setlists/perform/PerformRecords.h"
#include <memory>

class LUMEffectParam;
namespace paramctrl
{
class NexoControlManager;
}
namespace skin
{
class ImageDepot;
}

namespace setlists
{
// What a performance tile works with beyond the panel services.
struct PerformLinks : appui::PanelServices
{
    paramctrl::NexoControlManager* controls = nullptr;
    // The skin's Move and Swap cursors shown while a tile is dragged; the drag keeps the tile's cursor when null.
    const skin::ImageDepot* imageDepot = nullptr;
};

// One performance-control slot: a selectable tile that mirrors the slot's record on the device, hosts the
// widget of the slot's target with two editable captions, and takes part in drag and drop. Message thread only.
class PerformCtrl : public juce::Button,
                    public ParamWidgetListener,
                    public juce::Label::Listener,
                    public juce::DragAndDropTarget
{
public:
    // Its conversation with the device: its requests and its replies, for what polls it (its visit or owner).
    comm::DeviceConversation& Conversation() { return m_conversation; }
    static constexpr int kRadioGroup = 7;
    static inline const juce::String kDragDescription = "PERFORM_TO_PERFORM";
    static inline const juce::String kEditorDragDescription = "EFFECT_TO_PERFORM";

    enum Binding
    {
        KindBinding,
        EffectBinding,
        ParameterBinding,
        Label1Binding,
        Label2Binding,
        BindingCount
    };
    enum class DragCursor
    {
        None,
        Move,
        Swap
    };

    // The panel: told of every target a tile starts or stops showing, of writes and of value replies.
    class PerformListener
    {
    public:
        virtual ~PerformListener() = default;
        virtual void AssignFromEditor(std::uint32_t slot, bool global, LUMEffectParam& widget) = 0;
        virtual void ValueReply(const comm::ParamValueEntry& reply) = 0;
        virtual void ResetWatch(std::uint16_t effectId) = 0;
        virtual void Unwatch(std::uint16_t effectId) = 0;
        virtual void Watch(std::uint16_t effectId) = 0;
    };

    // Sized and painted by the skin's tile record; placed by the panel.
    PerformCtrl(const PerformLinks& links, const PerformCtrlProps& props, std::uint32_t slot, bool global);
    ~PerformCtrl() override;

    void SetListener(PerformListener* listener) { m_listener = listener; }
    std::uint32_t GetSlot() const { return m_slot; }
    bool IsGlobal() const { return m_global; }

    // Empties the tile, first writing an empty record to the device when asked.
    void Clear(bool writeToDevice);
    // Writes another slot's record into this slot.
    void AssignRecord(const comm::PerformCtrlRecord& record);
    // Re-reads the five parameters of the slot.
    void RequestRecord();
    // Forgets every value read, so that the next reads build the tile anew.
    void Forget();
    // This slot's record as the device holds it, with the captions' current texts.
    comm::PerformCtrlRecord CurrentRecord() const;
    // Polls the target's value when the panel finds it due.
    void PollValue(std::uint32_t nowMs);

    LUMEffectParam* GetWidget() const { return m_widget.get(); }
    const effects::MirroredValue& GetBinding(Binding binding) const
    {
        jassert(static_cast<size_t>(binding) < m_bindings.size());
        return m_bindings[binding];
    }
    juce::Label& GetCaption(int index) { return index == 0 ? *m_label1 : *m_label2; }
    DragCursor GetDragCursor() const { return m_dragCursor; }

    void WriteControlRecord(const comm::PerformCtrlRecord& record);

    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void modifierKeysChanged(const juce::ModifierKeys& modifiers) override;
    // The hosted widget: the player's change goes to the target's parameter.
    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value) override;
    void ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t detail) override;
    void labelTextChanged(juce::Label* label) override;
    bool isInterestedInDragSource(const SourceDetails& details) override;
    void itemDragEnter(const SourceDetails& details) override;
    void itemDragMove(const SourceDetails& details) override;
    void itemDragExit(const SourceDetails& details) override;
    void itemDropped(const SourceDetails& details) override;

private:
    // A value reply: the control's bindings, captions and widget follow it, and the listener hears of it.
    void TakeValueReply(const comm::ParamValueEntry& reply);
    // Whether the bound parameter has a modifier.
    void TakeModifierState(juce::uint32 effectId, juce::uint32 parameterId, juce::uint32 state);
    void RebuildWidget();
    void ShowValue(const comm::ParamValueEntry& reply);
    void SendChange(ParamChangeCode code, const ParamWireValue& wire);
    void SetDragCursor(DragCursor cursor);
    bool IsEnabledWithAncestors() const;
    PerformTarget TargetOf(const LUMEffectParam& widget) const;

    // The control's conversation with the device: its requests, and the replies it registered for. First, so
    // that it outlives every other member.
    comm::DeviceConversation m_conversation;
    PerformLinks m_links;
    PerformCtrlProps m_props;
    std::array<effects::MirroredValue, BindingCount> m_bindings;
    PerformSlotIds m_ids;
    PerformListener* m_listener = nullptr;
    std::uint32_t m_slot;
    bool m_global;
    std::unique_ptr<LUMEffectParam> m_widget;
    DragCursor m_dragCursor = DragCursor::None;
    bool m_dragging = false;
    bool m_dragHover = false;
    std::unique_ptr<juce::Label> m_label1;
    std::unique_ptr<juce::Label> m_label2;
};
}
