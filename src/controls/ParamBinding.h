#pragma once
#include "controls/ParamBindingHooks.h"
#include "controls/ParamChangeCode.h"
#include "controls/ParamDeviceValue.h"
#include "controls/ParamStepping.h"
#include "controls/ParamUnitText.h"
#include "controls/ParamWidgetExtras.h"
#include "controls/ParamWidgetKind.h"
#include "controls/ParamWidgetListener.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <cstdint>
#include <optional>
#include <utility>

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

// The parameter whose value decides whether a widget is shown, and the values that show it.
struct ParamControllingLink
{
    uint8_t active = 0;
    uint16_t paramId = 0;
    juce::StringArray textValues;
    juce::Array<uint16_t> values;
};

// The range a widget shows its parameter's value in, and whether the device's range is still to be read.
struct ParamDisplayRange
{
    uint8_t stale = 0;
    float minimum = 0.0f;
    float maximum = 0.0f;
};

// Binds one widget to one effect parameter. It reports the player's actions as typed calls to the one listener
// bound to it. The broadcaster carries the calls from the message loop (the posted changes a panel hands over
// before it takes replies are its pending messages); it is a virtual base: a widget has one, however it is built. The hooks a widget answers state changes with, and what
// the page shows on it besides its value, are interfaces of their own.
class LUMEffectParam : public virtual juce::ChangeBroadcaster, public ParamBindingHooks, public ParamWidgetExtras
{
public:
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
    // The widget and the code that drives it post the player's actions here, for the bound listener: now when
    // synchronous (a pending delivery is dropped), else from the message
    // loop, where posts made before a delivery merge into the last one. Message thread only.
    void PostChangeOf(uint32_t code, uint32_t detail = 0, bool synchronous = false);
    // Posts a value change from the message loop as PostChangeOf does, with the value it sends: the bound listener
    // hears the value as it was when posted. Message thread only.
    void PostValueChange(const ParamWireValue& value);

    // What the widget's current state sends: by default its raw value as an index.
    virtual ParamWireValue GetWireValue() { return { ParamWireValue::Kind::Index, static_cast<float>(GetRawValue()) }; }
    // A widget that sets paramId and secondaryParamId together answers true; the second value is then its own.
    virtual bool SetsTwoParams() const { return false; }
    virtual ParamWireValue GetSecondaryWireValue() { return {}; }
    // Whether the widget holds typed text (GetValueFieldText) of its own.
    virtual bool HasValueField() const { return false; }
    // Which kind of widget this is, so that an owner treats it without asking its class.
    virtual ParamWidgetKind WidgetKind() const { return ParamWidgetKind::Other; }
    // The device's value arrived: the binding keeps value, text and unit (and stops waiting for it), then the widget
    // shows it its own way (ShowDeviceValue).
    void TakeDeviceValue(const ParamDeviceValue& received);

    void SetUnit(uint32_t newUnitId);
    void SetParamName(const juce::String& name);
    void GetParamName(juce::String& out) const { out = paramName; }
    void SetDisplayName(const juce::String& name);

    // The right-click answer: 3 when the modifier editor applies, else 13.
    uint32_t ContextClickCode() const
    {
        return (modifierAssignable && rightClickOpensModifier) ? ModifierRequested : ContextMenuRequested;
    }

    ParamRequestTrack valueRequest, modifierRequest, rangeRequest;
    ParamControllingLink controlling;
    // The wheel, arrow-key and modifier-key rules of the widget.
    ParamStepping stepping;

    uint16_t effectId = 0;
    uint16_t paramId = 0xFFFF;
    uint32_t valueKind = 0;
    uint16_t secondaryParamId = 0xFFFF;
    uint16_t modifierParamId = 0xFFFF;
    uint8_t modifierAssignable = 0;
    uint8_t modifierEnabled = 0;
    uint32_t unitId = 0;
    juce::String unitText;
    ParamDisplayRange range;
    uint8_t dynamicParamInfo = 0;
    juce::Array<int16_t> lockParamIds;
    float enabledAlpha = 1.0f;
    float disabledAlpha = 0.6f;
    uint8_t editable = 1;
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
        // The value a value change was posted with; none when the widget is read at the delivery.
        std::optional<ParamWireValue> value;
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

// A widget's part of the given kind (see ParamWidgetExtras::As); null for a null widget or one without it.
template <typename Part>
Part* AsPart(LUMEffectParam* control)
{
    return control != nullptr ? control->As<Part>() : nullptr;
}

// The part, as AsPart gives it, of a widget of the given kind only.
template <typename Part>
Part* AsPartOfKind(LUMEffectParam* control, ParamWidgetKind kind)
{
    return IsWidgetKind(control, kind) ? control->As<Part>() : nullptr;
}

// The component of a widget, which may be null.
inline juce::Component* ComponentOf(LUMEffectParam* control)
{
    return control != nullptr ? control->AsComponent() : nullptr;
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
    m_posted = { code, detail, std::nullopt };
    synchronous ? sendSynchronousChangeMessage() : sendChangeMessage();
}

inline void LUMEffectParam::PostValueChange(const ParamWireValue& value)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_posted = { ValueChanged, 0, value };
    sendChangeMessage();
}

inline void LUMEffectParam::ListenerLink::changeListenerCallback(juce::ChangeBroadcaster*)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (target == nullptr)
        return;
    const auto code = static_cast<ParamChangeCode>(owner.m_posted.code);
    if (code == ValueChanged || code == ButtonClicked)
    {
        const auto value = owner.m_posted.value ? *owner.m_posted.value : owner.GetWireValue();
        target->ParamValueChanged(owner, value);
    }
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

inline void LUMEffectParam::TakeDeviceValue(const ParamDeviceValue& received)
{
    storedSecondary = storedValue;
    storedValue = static_cast<uint16_t>(received.index);
    valueRequest.Clear();
    valueText = received.text;
    SetUnit(received.unitId);
    ShowDeviceValue(received);
}

inline void LUMEffectParam::SetUnit(uint32_t newUnitId)
{
    const auto text = ParamUnitText(newUnitId);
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

inline bool LUMEffectParam_Impl::IsSourceOf(const juce::MouseEvent& e)
{
    auto* target = GetMouseTarget();
    if (target == nullptr)
        target = AsComponent();
    return e.originalComponent == target;
}
