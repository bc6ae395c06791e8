#include "app/QuitSignalWatcher.h"
#include <csignal>

namespace app
{
namespace
{
volatile std::sig_atomic_t quitSignalled = 0;

extern "C" void OnQuitSignal(int)
{
    quitSignalled = 1;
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
    Install(SIGTERM, previousTerm);
    Install(SIGINT, previousInt);
    startTimer(100);
}

QuitSignalWatcher::~QuitSignalWatcher()
{
    stopTimer();
    sigaction(SIGTERM, &previousTerm, nullptr);
    sigaction(SIGINT, &previousInt, nullptr);
}

void QuitSignalWatcher::Poll()
{
    if (quitSignalled == 0)
        return;
    quitSignalled = 0;
    if (m_onQuitRequested)
        m_onQuitRequested();
}
}
