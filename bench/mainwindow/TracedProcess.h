#pragma once
#include <juce_core/juce_core.h>
#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace mainwindowbench
{
using Clock = std::chrono::steady_clock;

// The editor's content area at its natural size, as the hello-world window's arguments.
constexpr const char* kEditorContentWidth = "1280";
constexpr const char* kEditorContentHeight = "932";

double MillisecondsSince(Clock::time_point start);
double Median(std::vector<double> values);

// An editor running elsewhere on this machine would take the start over as its second instance.
bool AllowSecondInstance(const juce::File& home);

// A program started with its standard output on a pipe, so the lines it announces can be timed as they come; its
// home is the given folder, its environment the bench's with the given variables ("NAME=value") added. Quit
// (SIGTERM, then SIGKILL after 10 s) when destroyed.
class TracedProcess
{
public:
    TracedProcess(const std::string& path, std::vector<std::string> arguments, const juce::File& home,
                  const std::vector<std::string>& environment = {});
    ~TracedProcess();
    TracedProcess(const TracedProcess&) = delete;
    TracedProcess& operator=(const TracedProcess&) = delete;

    // Milliseconds from the start until the program announced line, or a negative value when it never did.
    double WaitFor(const std::string& line);
    pid_t Pid() const { return m_pid; }

private:
    void Quit();

    Clock::time_point m_start;
    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_buffer;
};
}
