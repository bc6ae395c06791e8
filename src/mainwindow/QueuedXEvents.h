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
//
// The expose a closed menu leaves still waits for the window's next frame to be painted; PaintUncoveredNow paints
// it at once.
class QueuedXEvents
{
public:
    explicit QueuedXEvents(juce::Component& window);

private:
    juce::VBlankAttachment m_attachment;
};

// Paints at once what windows closed just now (a menu, a dialog) uncovered of window: waits for the X server to
// have taken their closing (one round trip to the server, never to the device), hands the exposes that left to
// JUCE's X handling and paints them before anything else runs.
void PaintUncoveredNow(juce::Component& window);
}
