/*
 * Holds a pipe whose reading end the message loop watches; a byte written by Wake makes the loop
 * run a callback.
 */
#include "app/QuitWake.h"
#include <juce_events/juce_events.h>
#include <fcntl.h>
#include <unistd.h>

namespace app
{
QuitWake::QuitWake()
{
    int ends[2] = { -1, -1 };
    // Without a pipe both ends stay -1, and Wake and the destructor do nothing.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
    {
        jassertfalse;
        return;
    }
    m_readEnd = ends[0];
    m_writeEnd = ends[1];
    juce::LinuxEventLoop::registerFdCallback(m_readEnd, [](int fd) {
        char drained[16];
        // Bytes left behind would keep waking the loop.
        while (::read(fd, drained, sizeof(drained)) > 0)
        {
        }
    });
}

QuitWake::~QuitWake()
{
    if (m_readEnd < 0)
        return;
    juce::LinuxEventLoop::unregisterFdCallback(m_readEnd);
    ::close(m_readEnd);
    ::close(m_writeEnd);
}

void QuitWake::Wake()
{
    if (m_writeEnd < 0)
        return;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(m_writeEnd, &byte, 1);
}
}
