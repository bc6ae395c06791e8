#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace mainwindow
{
// JUCE's message loop reads the X connection only when its socket has bytes waiting. Any call that waits for the
// X server's answer (the pointer's position for a tooltip, a window's state, the check for a finished paint) also
// reads the events that arrived before that answer into Xlib's own queue, where the loop never looks: the expose
// of a menu or dialog just closed, or of the area a window has just grown by, then waits there unpainted until
// some other event reaches the socket, a mouse move or the end of a device operation's paints. On every frame of
// the window it is attached to, this hands the events Xlib holds to JUCE's X handling, before the frame's repaint.
class QueuedXEvents
{
public:
    explicit QueuedXEvents(juce::Component& window);

private:
    juce::VBlankAttachment m_attachment;
};
}
