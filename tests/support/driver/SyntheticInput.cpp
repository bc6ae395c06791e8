#include "support/driver/SyntheticInput.h"

namespace driver
{
namespace
{
constexpr int kKeyHoldMs = 250;

// Runs a step of synthetic input after a delay, as juce::Timer::callAfterDelay does, but is deleted with the rest
// of JUCE's objects at shutdown when the editor quits before it has run: a key let go late or a drag's last step
// then leaves nothing behind.
class DelayedInput : private juce::Timer, private juce::DeletedAtShutdown
{
public:
    static void After(int delayMs, std::function<void()> step) { new DelayedInput(delayMs, std::move(step)); }

private:
    DelayedInput(int delayMs, std::function<void()> step) : m_step(std::move(step)) { startTimer(delayMs); }

    void timerCallback() override
    {
        stopTimer();
        const auto step = std::move(m_step);
        delete this;
        step();
    }

    std::function<void()> m_step;
};

// Sends one mouse event at a point on the screen to the window that holds it, the modifiers held meanwhile as the
// platform would report them. False when the window has gone.
bool SendMouse(juce::Component::SafePointer<juce::Component>& window, juce::Point<float> onScreen,
               juce::ModifierKeys modifiers)
{
    auto* peer = window != nullptr ? window->getPeer() : nullptr;
    if (peer == nullptr)
        return false;
    juce::ModifierKeys::currentModifiers = modifiers;
    peer->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, peer->globalToLocal(onScreen), modifiers,
                           juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                           juce::Time::currentTimeMillis());
    return true;
}

// Moves the held mouse to the drag's next step, one step a callback as a hand's moves arrive (what the editor
// posts in between is delivered), and lets go after the last; the modifiers go back to what they were.
void ContinueDrag(juce::Component::SafePointer<juce::Component> window, juce::Point<float> from, juce::Point<float> by,
                  int step, juce::ModifierKeys before)
{
    constexpr int kSteps = 10, kStepMs = 20;
    const juce::ModifierKeys held(juce::ModifierKeys::leftButtonModifier);
    if (step > kSteps || !SendMouse(window, from + by * static_cast<float>(step) / kSteps, held))
    {
        SendMouse(window, from + by, {});
        juce::ModifierKeys::currentModifiers = before;
        return;
    }
    DelayedInput::After(kStepMs,
                        [window, from, by, step, before] { ContinueDrag(window, from, by, step + 1, before); });
}

juce::ComponentPeer* PeerForKeys()
{
    if (auto* focused = juce::Component::getCurrentlyFocusedComponent())
        if (auto* peer = focused->getPeer())
            return peer;
    if (auto* modal = juce::Component::getCurrentlyModalComponent())
        if (auto* peer = modal->getPeer())
            return peer;
    for (int i = 0; i < juce::ComponentPeer::getNumPeers(); ++i)
        if (auto* peer = juce::ComponentPeer::getPeer(i);
            dynamic_cast<juce::DocumentWindow*>(&peer->getComponent()) != nullptr && peer->getComponent().isShowing())
            return peer;
    return nullptr;
}
}

bool ParseClickKind(const juce::String& text, ClickKind& kind)
{
    static const std::pair<const char*, ClickKind> kinds[] = { { "left", ClickKind::left },
                                                               { "right", ClickKind::right },
                                                               { "double", ClickKind::doubleClick },
                                                               { "shift", ClickKind::shift },
                                                               { "ctrl", ClickKind::ctrl } };
    for (const auto& entry : kinds)
        if (text == entry.first)
        {
            kind = entry.second;
            return true;
        }
    return false;
}

bool ClickCentre(juce::Component& component, ClickKind kind)
{
    return ClickAt(component, component.getLocalBounds().toFloat().getCentre(), kind);
}

bool ClickAt(juce::Component& component, juce::Point<float> at, ClickKind kind)
{
    auto* peer = component.getPeer();
    if (peer == nullptr)
        return false;
    juce::Component::SafePointer<juce::Component> window(&peer->getComponent());
    const auto onScreen = component.localPointToGlobal(at);
    const juce::ModifierKeys held(kind == ClickKind::shift  ? juce::ModifierKeys::shiftModifier
                                  : kind == ClickKind::ctrl ? juce::ModifierKeys::ctrlModifier
                                                            : juce::ModifierKeys::noModifiers);
    const auto button =
        kind == ClickKind::right ? juce::ModifierKeys::rightButtonModifier : juce::ModifierKeys::leftButtonModifier;
    const auto before = juce::ModifierKeys::currentModifiers;
    bool delivered = SendMouse(window, onScreen, held);
    for (int click = 0; click < (kind == ClickKind::doubleClick ? 2 : 1) && delivered; ++click)
        delivered = SendMouse(window, onScreen, held.withFlags(button)) && SendMouse(window, onScreen, held);
    // A key held with the click is let go a moment after it, as a player's finger leaves it: after what the click
    // posted or timed (a drop-down opens its list on a timer) has run, as the editor's timers fire in order of time.
    if (held.isAnyModifierKeyDown())
        DelayedInput::After(kKeyHoldMs, [before] { juce::ModifierKeys::currentModifiers = before; });
    else
        juce::ModifierKeys::currentModifiers = before;
    return delivered;
}

bool DragFromCentre(juce::Component& component, juce::Point<int> by)
{
    auto* peer = component.getPeer();
    if (peer == nullptr)
        return false;
    juce::Component::SafePointer<juce::Component> window(&peer->getComponent());
    const auto from = component.localPointToGlobal(component.getLocalBounds().toFloat().getCentre());
    const auto before = juce::ModifierKeys::currentModifiers;
    if (!SendMouse(window, from, {}) || !SendMouse(window, from, juce::ModifierKeys::leftButtonModifier))
        return false;
    ContinueDrag(window, from, by.toFloat(), 1, before);
    return true;
}

bool HoverCentre(juce::Component& component)
{
    return HoverAt(component, component.getLocalBounds().toFloat().getCentre());
}

bool HoverAt(juce::Component& component, juce::Point<float> at)
{
    auto* peer = component.getPeer();
    if (peer == nullptr)
        return false;
    juce::Component::SafePointer<juce::Component> window(&peer->getComponent());
    const auto onScreen = component.localPointToGlobal(at);
    // The display's pointer goes there as well: the pointer events the display sends later (a window above it
    // taken down, a window mapped) report where its pointer is, and would otherwise move the mouse back there.
    juce::Desktop::setMousePosition(onScreen.roundToInt());
    return SendMouse(window, onScreen, juce::ModifierKeys::currentModifiers.withoutMouseButtons());
}

bool TurnWheel(juce::Component& component, int notches)
{
    // One click of a wheel, as the X11 platform reports it.
    constexpr float kNotch = 50.0f / 256.0f;
    if (!HoverCentre(component))
        return false;
    juce::Component::SafePointer<juce::Component> window(&component.getPeer()->getComponent());
    const auto onScreen = component.localPointToGlobal(component.getLocalBounds().toFloat().getCentre());
    juce::MouseWheelDetails wheel {};
    wheel.deltaY = notches > 0 ? -kNotch : kNotch;
    for (int notch = 0; notch < std::abs(notches); ++notch)
    {
        auto* peer = window != nullptr ? window->getPeer() : nullptr;
        if (peer == nullptr)
            return false;
        peer->handleMouseWheel(juce::MouseInputSource::InputSourceType::mouse, peer->globalToLocal(onScreen),
                               juce::Time::currentTimeMillis(), wheel);
    }
    return true;
}

bool DragBetween(juce::Component& from, juce::Component& to, juce::ModifierKeys keys)
{
    auto* peer = from.getPeer();
    if (peer == nullptr)
        return false;
    juce::Component::SafePointer<juce::Component> window(&peer->getComponent());
    const auto start = from.localPointToGlobal(from.getLocalBounds().toFloat().getCentre());
    const auto end = to.localPointToGlobal(to.getLocalBounds().toFloat().getCentre());
    const auto before = juce::ModifierKeys::currentModifiers;
    const auto held = keys.withFlags(juce::ModifierKeys::leftButtonModifier);
    constexpr int kSteps = 16;
    bool delivered = SendMouse(window, start, keys) && SendMouse(window, start, held);
    for (int step = 1; step <= kSteps && delivered; ++step)
        delivered = SendMouse(window, start + (end - start) * (static_cast<float>(step) / kSteps), held);
    delivered = delivered && SendMouse(window, end, keys);
    // As with a click, a key held through the drag is let go a moment after it, once what the drag posted has run.
    if (keys.isAnyModifierKeyDown())
        DelayedInput::After(kKeyHoldMs, [before] { juce::ModifierKeys::currentModifiers = before; });
    else
        juce::ModifierKeys::currentModifiers = before;
    return delivered;
}

bool PressKey(const juce::KeyPress& key)
{
    auto* peer = PeerForKeys();
    if (peer == nullptr)
        return false;
    const auto before = juce::ModifierKeys::currentModifiers;
    juce::ModifierKeys::currentModifiers = key.getModifiers();
    peer->handleKeyPress(key);
    juce::ModifierKeys::currentModifiers = before;
    return true;
}

juce::KeyPress KeyForCharacter(juce::juce_wchar c)
{
    // As the platform reports a letter key: its code is the capital letter, its text the character typed.
    const auto code = static_cast<int>(juce::CharacterFunctions::toUpperCase(c));
    const juce::ModifierKeys modifiers(juce::CharacterFunctions::isUpperCase(c) ? juce::ModifierKeys::shiftModifier
                                                                                : juce::ModifierKeys::noModifiers);
    return juce::KeyPress(code, modifiers, c);
}
}
