#pragma once

namespace mainwindow
{
// Start-up as a player feels it, timed from outside the process: when the environment variable
// "CORVANE_STARTUP_TRACE" is set, the first painted window and the first initialised device are each
// announced once on the standard output ("painted", "connected").
class StartupTrace
{
public:
    StartupTrace();

    void Painted();
    void Connected();

private:
    void Announce(bool& announced, const char* line) const;

    bool m_enabled = false;
    bool m_painted = false;
    bool m_connected = false;
};
}
