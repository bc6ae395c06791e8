// The one source that sees JUCE's X window system and Xlib's names (built outside the library's unity and
// precompiled headers, whose JUCE headers come without them).
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "mainwindow/QueuedXEvents.h"
#include <juce_events/native/juce_linux_EventLoopInternal.h>

namespace mainwindow
{
namespace
{
void DispatchQueuedEvents()
{
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* display = windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;
    if (display == nullptr)
        return;
    int connection = -1;
    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        if (juce::X11Symbols::getInstance()->xEventsQueued(display, QueuedAlready) == 0)
            return;
        connection = juce::X11Symbols::getInstance()->xConnectionNumber(display);
    }
    // JUCE's own handler of the connection takes every queued event, as when the socket is readable.
    juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd(connection);
}
}

void PaintUncoveredNow(juce::Component& window)
{
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* display = windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;
    auto* peer = window.getPeer();
    if (display == nullptr || peer == nullptr)
        return;
    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        juce::X11Symbols::getInstance()->xSync(display, False);
    }
    DispatchQueuedEvents();
    // A paint still on its way to the server holds back the next; the server has answered for those sent before.
    windowSystem->processPendingPaintsForWindow(reinterpret_cast<::Window>(peer->getNativeHandle()));
    peer->performAnyPendingRepaintsNow();
}

QueuedXEvents::QueuedXEvents(juce::Component& window) : m_attachment(&window, DispatchQueuedEvents) {}
}
