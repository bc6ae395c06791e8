#pragma once
#include "controls/ParamChangeCode.h"
#include "controls/ParamWidgetKind.h"
#include "controls/ParamWidgetListener.h"
#include "skin/LUMResizableComponent.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <cstdint>
#include <optional>
#include <utility>

namespace controls
{
class CurveGraph;
}
namespace LUM_NAM
{
struct NAM_METADATA;
}

// Pacing of one kind of device request made for a control: pending flag, stamp and time-out.
struct ParamRequestTrack
{
    bool pending = false;
    uint32_t stampMs = 0;
    uint32_t word1 = 0;
    uint32_t word2 = 0;
    uint32_t timeoutMs = 3000;
    uint32_t word3 = 0;
    juce::String text1;
    juce::String text2;

    // True when a poller should send the request now: none is pending, or the pending one is older
    // than the time-out. A true answer marks the request pending from nowMs.
    bool ShouldSend(uint32_t nowMs)
    {
        if (pending && nowMs - stampMs <= timeoutMs)
            return false;
        pending = true;
        stampMs = nowMs;
        return true;
    }
    // The reply arrived.
    void Clear() { pending = false; }
};

// A widget's value on its way to the device: an index among the parameter's values, or a fraction of its range.
struct ParamWireValue
{
    enum class Kind
    {
        Index,
        Fraction
    };
    Kind kind = Kind::Index;
    float value = 0.0f;
};

// A parameter's value as the device reports it.
struct ParamDeviceValue
{
    uint16_t paramId = 0xFFFF;
    float fraction = 0.0f; // as received: may lie outside 0..1
    int index = 0;
    juce::String text;
    uint32_t unitId = 0;
};

// Binds one widget to one effect parameter. It reports the player's actions as typed calls to the one listener
// bound to it, and as change codes to the juce::ChangeListeners of panels that read them back. The broadcaster is
// a virtual base: a widget has one, however it is built.
class LUMEffectParam : public virtual juce::ChangeBroadcaster
{
public:
    struct ModifierKeys3
    {
        bool shift = false;
        bool command = false;
        bool alt = false;
        bool Matches(const juce::ModifierKeys& mods) const
        {
            return mods.isShiftDown() == shift && mods.isCommandDown() == command && mods.isAltDown() == alt;
        }
    };

    LUMEffectParam() = default;
    ~LUMEffectParam() override { BindListener(nullptr); }

    // The owner that binds the widget takes its actions; null unbinds. One listener at a time: binding another
    // replaces it. Message thread only.
    void BindListener(ParamWidgetListener* listener);
    ParamWidgetListener* BoundListener() const { return m_listenerLink.target; }

    virtual void GetChoiceText(juce::String& out) = 0;
    virtual void CloseValueEditor() = 0;
    virtual bool IsValueEditorOpen() = 0;
    virtual void UpdateTooltip();
    virtual void SetPosition(uint16_t position) = 0;
    virtual uint16_t GetRawValue() = 0;
    virtual void SetSecondaryState(uint16_t state) = 0;
    virtual uint16_t GetSecondaryState() = 0;
    virtual float GetNumericValue() = 0;
    virtual void GetValueFieldText(juce::String& out) = 0;
    virtual void SetValue(uint16_t value, uint16_t position, const juce::String& valueText) = 0;
    virtual LUMEffectParam* GetCompanionParam() = 0;
    virtual juce::Component* GetMouseTarget() = 0;
    virtual bool IsSourceOf(const juce::MouseEvent& e) = 0;
    // The On...Changed hooks are called on the message thread when the binding's state changes.
    virtual void OnModifierEnabledChanged() = 0;
    virtual void OnUnitChanged() = 0;
    virtual void OnRangeChanged() = 0;
    virtual void OnModifierAssignableChanged() = 0;
    virtual void OnEditableChanged() = 0;
    virtual void OnWheelOptionsChanged() = 0;
    virtual void OnChoiceChanged() = 0;
    virtual void UpdateNameLabel() = 0;
    // The widget and the code that drives it post the player's actions here, for the bound listener and the
    // panels that read the code back: now when synchronous (a pending delivery is dropped), else from the message
    // loop, where posts made before a delivery merge into the last one. Message thread only.
    void PostChangeOf(uint32_t code, uint32_t detail = 0, bool synchronous = false);
    // The last action posted, which a panel's juce::ChangeListener reads back while it handles the delivery.
    uint32_t GetChangeCode() const { return m_posted.code; }
    uint32_t GetChangeDetail() const { return m_posted.detail; }

    // What the widget's current state sends: by default its raw value as an index.
    virtual ParamWireValue GetWireValue() { return { ParamWireValue::Kind::Index, static_cast<float>(GetRawValue()) }; }
    // A widget that sets paramId and secondaryParamId together answers true; the second value is then its own.
    virtual bool SetsTwoParams() const { return false; }
    virtual ParamWireValue GetSecondaryWireValue() { return {}; }
    // Whether the widget holds typed text (GetValueFieldText) of its own.
    virtual bool HasValueField() const { return false; }
    // Which kind of widget this is, so that an owner treats it without asking its class.
    virtual ParamWidgetKind WidgetKind() const { return ParamWidgetKind::Other; }
    // What the page shows on a widget besides its value; a widget without the part ignores it.
    // Text in a label, a readout or a knob's value field.
    virtual void ShowText(const juce::String&) {}
    // A meter's level, and the level of its marker line.
    virtual void ShowLevel(float) {}
    virtual void ShowMarkerLevel(float) {}
    // The colour a slider fills its travel with.
    virtual void ShowFillColour(juce::Colour) {}
    // A list's items as short texts, texts, value ids and enabled flags, none of them selected.
    virtual void ShowItems(const juce::StringArray&, const juce::StringArray&, const juce::Array<int>&,
                           const juce::Array<bool>&)
    {
    }
    // A list's items given again, as ShowItems takes them: an open picker closes first; the item chosen stays
    // chosen when the new list has its value, else none is.
    virtual void RefillItems(const juce::StringArray&, const juce::StringArray&, const juce::Array<int>&,
                             const juce::Array<bool>&)
    {
    }
    // Whether the widget's list picker is open.
    virtual bool IsPickerOpen() const { return false; }
    // The widget's typed entry: closed, with a tooltip telling why; or digits only, at most maxDigits of them.
    virtual void LockValueField(const juce::String& /*tooltip*/) {}
    virtual void TakeDigitsOnly(int /*maxDigits*/) {}
    // The stored item the widget names, by bank and slot; a negative number keeps the one it names now.
    virtual void ShowSlotLocation(int /*bank*/, int /*slot*/) {}
    // The stored slot, by bank and slot, that a file dropped on the widget is written to.
    virtual void TakeTransferTarget(uint16_t /*bank*/, uint16_t /*slot*/) {}
    // The messages, end to end, that the last file dropped on the widget was packed into; empty for a widget
    // that takes no files.
    virtual juce::MemoryBlock TransferBytes() const { return {}; }
    // A NAM model's metadata; fallbackName stands for an empty model name.
    virtual void ShowNamMetadata(const LUM_NAM::NAM_METADATA&, const juce::String& /*fallbackName*/) {}
    // The device-computed curves the widget draws; null for a widget without any.
    virtual controls::CurveGraph* Curves() { return nullptr; }
    // The component the widget is; null for a binding without one.
    juce::Component* AsComponent() { return dynamic_cast<juce::Component*>(this); }
    // A widget made from the skin takes its panel's zoom: it records its unscaled bounds, without a transform.
    // A binding without a zoom part ignores it.
    void TakeZoom(double scale);
    // The on/off state of a button widget, shown without notifying its listeners; none for any other widget.
    std::optional<bool> ToggleState();
    void ShowToggleState(bool on);
    // The device's value arrived: the binding keeps value, text and unit (and stops waiting for it); the panel
    // then has the widget show it.
    void KeepDeviceValue(const ParamDeviceValue& received);
    // How the widget shows a value the device reported, after the binding kept it.
    virtual void ShowDeviceValue(const ParamDeviceValue&) {}

    void SetUnit(uint32_t newUnitId);
    void SetParamName(const juce::String& name);
    void GetParamName(juce::String& out) const { out = paramName; }
    void SetDisplayName(const juce::String& name);

    // The unit text of a unit id; unknown ids give an empty text.
    static juce::String UnitText(uint32_t id);

    // The step code for a wheel move or arrow key: up or down in the effective step mode.
    uint32_t StepCode(bool up, const juce::ModifierKeys& mods) const;
    // Wheel stepping: the code for a vertical delta, or 0 when the wheel is off or the event is a repeat.
    uint32_t WheelStepCode(float deltaY, const juce::ModifierKeys& mods, juce::int64 eventTime);
    // The right-click answer: 3 when the modifier editor applies, else 13.
    uint32_t ContextClickCode() const
    {
        return (modifierAssignable && rightClickOpensModifier) ? ModifierRequested : ContextMenuRequested;
    }

    ParamRequestTrack valueRequest, modifierRequest, rangeRequest;
    uint8_t hasControllingParam = 0;
    uint16_t controllingParamId = 0;
    juce::StringArray controllingStrValues;
    juce::Array<uint16_t> controllingValues;
    ModifierKeys3 dragModeKeys { false, false, true };
    ModifierKeys3 fineKeys { false, true, false };
    ModifierKeys3 assignKeys { false, false, false };

    uint16_t effectId = 0;
    uint16_t paramId = 0xFFFF;
    uint32_t valueKind = 0;
    uint16_t secondaryParamId = 0xFFFF;
    uint16_t modifierParamId = 0xFFFF;
    uint8_t modifierAssignable = 0;
    uint8_t modifierEnabled = 0;
    uint8_t hasAuxId = 0;
    uint16_t auxId = 0;
    uint32_t unitId = 0;
    juce::String unitText;
    uint8_t rangeStale = 0;
    float displayMin = 0.0f;
    float displayMax = 0.0f;
    uint8_t dynamicParamInfo = 0;
    uint8_t hasDynamicParam = 0;
    uint16_t dynamicParamId = 0;
    juce::Array<int16_t> lockParamIds;
    float enabledAlpha = 1.0f;
    float disabledAlpha = 0.6f;
    uint8_t wheelEnabled = 1;
    uint8_t wheelReversed = 0;
    juce::int64 lastWheelTime = 0;
    uint8_t editable = 1;
    uint32_t stepMode = 1;
    uint8_t holdPosition = 0;
    int32_t messageId = -1;
    juce::String paramName;
    juce::String disabledText;
    uint8_t rightClickOpensModifier = 1;
    juce::String displayName;
    juce::String valueText;
    uint16_t storedValue = 0;
    uint16_t storedSecondary = 0;

protected:
    // The player pressed the widget to turn it, and let it go: the bound listener hears it now.
    void BeginGesture();
    void EndGesture();
    // A dropped file's TransferBytes are ready: the bound listener hears it now.
    void AnnounceTransfer();

private:
    // Delivers the posted changes to the bound listener as typed calls, in the broadcaster's own delivery.
    struct ListenerLink : juce::ChangeListener
    {
        explicit ListenerLink(LUMEffectParam& widget) : owner(widget) {}
        void changeListenerCallback(juce::ChangeBroadcaster*) override;
        LUMEffectParam& owner;
        ParamWidgetListener* target = nullptr;
    };
    struct PostedAction
    {
        uint32_t code = 0;
        uint32_t detail = 0;
    };
    PostedAction m_posted;
    ListenerLink m_listenerLink { *this };
    bool m_inGesture = false;
};

// Default bodies for every binding operation except the name label.
class LUMEffectParam_Impl : public LUMEffectParam
{
public:
    void GetChoiceText(juce::String& out) override { out.clear(); }
    void CloseValueEditor() override {}
    bool IsValueEditorOpen() override { return false; }
    void SetPosition(uint16_t position) override { storedValue = position; }
    uint16_t GetRawValue() override { return storedValue; }
    void SetSecondaryState(uint16_t state) override { storedSecondary = state; }
    uint16_t GetSecondaryState() override { return storedSecondary; }
    float GetNumericValue() override { return 0.0f; }
    void GetValueFieldText(juce::String& out) override { out.clear(); }
    void SetValue(uint16_t, uint16_t, const juce::String&) override {}
    LUMEffectParam* GetCompanionParam() override { return nullptr; }
    juce::Component* GetMouseTarget() override { return nullptr; }
    bool IsSourceOf(const juce::MouseEvent& e) override;
    void OnModifierEnabledChanged() override { UpdateTooltip(); }
    void OnUnitChanged() override {}
    void OnRangeChanged() override {}
    void OnModifierAssignableChanged() override { UpdateTooltip(); }
    void OnEditableChanged() override {}
    void OnWheelOptionsChanged() override {}
    void OnChoiceChanged() override { UpdateTooltip(); }
};

// Whether a widget, which may be null, is of the given kind.
inline bool IsWidgetKind(const LUMEffectParam* control, ParamWidgetKind kind)
{
    return control != nullptr && control->WidgetKind() == kind;
}

// The component of a widget, which may be null.
inline juce::Component* ComponentOf(LUMEffectParam* control)
{
    return control != nullptr ? control->AsComponent() : nullptr;
}

inline std::optional<bool> LUMEffectParam::ToggleState()
{
    if (auto* button = dynamic_cast<juce::Button*>(this))
        return button->getToggleState();
    return std::nullopt;
}

inline void LUMEffectParam::ShowToggleState(bool on)
{
    if (auto* button = dynamic_cast<juce::Button*>(this))
        button->setToggleState(on, juce::dontSendNotification);
}

// Kept inline so that every widget library can carry the binding without a link dependency.
inline void LUMEffectParam::UpdateTooltip()
{
    auto text = displayName.isNotEmpty() ? displayName : paramName;
    text = text.replaceCharacter('\r', ' ').replaceCharacter('\n', ' ');
    if (valueText.isNotEmpty())
        text << ": " << valueText;
    if (modifierAssignable)
        text << ", " << (modifierEnabled ? "Modifier Enabled" : "Modifier Disabled");
    if (auto* component = AsComponent())
        component->setTitle(text);
}

inline void LUMEffectParam::TakeZoom(double scale)
{
    if (auto* zoomable = dynamic_cast<skin::LUMResizableComponent*>(this))
    {
        zoomable->m_scale = scale;
        zoomable->ApplyScale(false);
    }
}

inline void LUMEffectParam::BindListener(ParamWidgetListener* listener)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (listener == m_listenerLink.target)
        return;
    if (m_listenerLink.target == nullptr)
        addChangeListener(&m_listenerLink);
    else if (listener == nullptr)
        removeChangeListener(&m_listenerLink);
    m_listenerLink.target = listener;
}

inline void LUMEffectParam::PostChangeOf(uint32_t code, uint32_t detail, bool synchronous)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_posted = { code, detail };
    synchronous ? sendSynchronousChangeMessage() : sendChangeMessage();
}

inline void LUMEffectParam::ListenerLink::changeListenerCallback(juce::ChangeBroadcaster*)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (target == nullptr)
        return;
    const auto code = static_cast<ParamChangeCode>(owner.m_posted.code);
    if (code == ValueChanged || code == ButtonClicked)
        target->ParamValueChanged(owner);
    else
        target->ParamActed(owner, code, owner.m_posted.detail);
}

inline void LUMEffectParam::BeginGesture()
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_inGesture = true;
    if (auto* target = m_listenerLink.target)
        target->ParamGestureBegan(*this);
}

inline void LUMEffectParam::EndGesture()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (!std::exchange(m_inGesture, false))
        return;
    if (auto* target = m_listenerLink.target)
        target->ParamGestureEnded(*this);
}

inline void LUMEffectParam::AnnounceTransfer()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (auto* target = m_listenerLink.target)
        target->ParamTransferReady(*this);
}

inline void LUMEffectParam::KeepDeviceValue(const ParamDeviceValue& received)
{
    storedSecondary = storedValue;
    storedValue = static_cast<uint16_t>(received.index);
    valueRequest.Clear();
    valueText = received.text;
    SetUnit(received.unitId);
}

inline juce::String LUMEffectParam::UnitText(uint32_t id)
{
    switch (id)
    {
        case 1: return "dB";
        case 2: return "Hz";
        case 3: return "sec";
        case 4: return "ms";
        case 5: return "%";
        case 6: return "deg";
        case 7: return "ct";
        case 8: return "pF";
        case 10: return "cm";
        case 14: return "SAMPLES";
        default: return {};
    }
}

inline void LUMEffectParam::SetUnit(uint32_t newUnitId)
{
    const auto text = UnitText(newUnitId);
    if (text != unitText)
    {
        unitText = text;
        OnUnitChanged();
    }
    unitId = newUnitId;
}

inline void LUMEffectParam::SetParamName(const juce::String& name)
{
    if (name == paramName)
        return;
    paramName = name;
    UpdateTooltip();
    UpdateNameLabel();
}

inline void LUMEffectParam::SetDisplayName(const juce::String& name)
{
    if (name == displayName)
        return;
    displayName = name;
    UpdateTooltip();
}

inline uint32_t LUMEffectParam::StepCode(bool up, const juce::ModifierKeys& mods) const
{
    auto mode = stepMode;
    if (fineKeys.Matches(mods))
        mode = (mode == 2) ? 1u : 2u;
    if (up)
        return mode == 2 ? StepUpAlternate : StepUp;
    return mode == 2 ? StepDownAlternate : StepDown;
}

inline uint32_t LUMEffectParam::WheelStepCode(float deltaY, const juce::ModifierKeys& mods, juce::int64 eventTime)
{
    if (!wheelEnabled || eventTime == lastWheelTime)
        return EditCancelled;
    lastWheelTime = eventTime;
    const bool up = (deltaY < 0.0f) != (wheelReversed != 0);
    return StepCode(up, mods);
}

inline bool LUMEffectParam_Impl::IsSourceOf(const juce::MouseEvent& e)
{
    auto* target = GetMouseTarget();
    if (target == nullptr)
        target = AsComponent();
    return e.originalComponent == target;
}
