/*
 * Carries a quit signal from the handler, where little may be done, to a callback on the message
 * loop. The handler reaches the watcher only through two globals, the flag and the pipe's writing
 * end. Signals that come before the flag is read merge into one call.
 */
#include "app/QuitSignalWatcher.h"
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace app
{
namespace
{
volatile std::sig_atomic_t quitSignalled = 0;
// The writing end of the watcher's pipe; -1 without one.
volatile std::sig_atomic_t wakeWriter = -1;

extern "C" void OnQuitSignal(int)
{
    quitSignalled = 1;
    // write may change errno under the code that was interrupted.
    const int saved = errno;
    const char byte = 1;
    if (wakeWriter >= 0)
    {
        // A full pipe has woken the loop already.
        [[maybe_unused]] const auto written = write(wakeWriter, &byte, 1);
    }
    errno = saved;
}

struct sigaction previousTerm = {};
struct sigaction previousInt = {};

void Install(int signal, struct sigaction& previous)
{
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, &previous);
}
}

QuitSignalWatcher::QuitSignalWatcher(std::function<void()> onQuitRequested)
    : m_onQuitRequested(std::move(onQuitRequested))
{
    quitSignalled = 0;
    if (pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) == 0)
    {
        wakeWriter = m_wake[1];
        juce::LinuxEventLoop::registerFdCallback(m_wake[0], [this](int fd) {
            char bytes[16];
            // The pipe does not block, so read fails once it is empty and the loop ends.
            while (read(fd, bytes, sizeof bytes) > 0)
            {
            }
            Poll();
        });
    }
    // Installed last, so the handler finds the flag cleared and the pipe ready. If no pipe could
    // be made, only a direct Poll notices a signal.
    Install(SIGTERM, previousTerm);
    Install(SIGINT, previousInt);
}

QuitSignalWatcher::~QuitSignalWatcher()
{
    // The old handlers return first, so no new signal writes to a closed pipe.
    sigaction(SIGTERM, &previousTerm, nullptr);
    sigaction(SIGINT, &previousInt, nullptr);
    wakeWriter = -1;
    if (m_wake[0] >= 0)
    {
        juce::LinuxEventLoop::unregisterFdCallback(m_wake[0]);
        close(m_wake[0]);
        close(m_wake[1]);
    }
}

void QuitSignalWatcher::Poll()
{
    if (quitSignalled == 0)
        return;
    // Cleared before the call, so a signal arriving during it is kept.
    quitSignalled = 0;
    if (m_onQuitRequested)
        m_onQuitRequested();
}
}
