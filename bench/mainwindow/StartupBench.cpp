#include "support/BenchWorkload.h"
#include <benchmark/benchmark.h>
#include <juce_core/juce_core.h>
#include <juce_data_structures/juce_data_structures.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <X11/Xlib.h>

extern char** environ;

namespace
{
using Clock = std::chrono::steady_clock;
constexpr int kLineLimitMs = 60000;
// The editor's content area at its natural size.
constexpr const char* kEditorContentWidth = "1280";
constexpr const char* kEditorContentHeight = "932";
constexpr int kQuitLimitMs = 10000;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A program started with its standard output on a pipe, so the lines it announces can be timed as they come.
class TracedProcess
{
public:
    TracedProcess(const std::string& path, std::vector<std::string> arguments, const juce::File& home)
        : m_start(Clock::now())
    {
        int fds[2] = { -1, -1 };
        if (pipe(fds) != 0)
            return;
        std::vector<std::string> variables;
        for (char** e = environ; *e != nullptr; ++e)
        {
            const std::string entry(*e);
            if (entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_", 0) != 0)
                variables.push_back(entry);
        }
        variables.push_back("HOME=" + home.getFullPathName().toStdString());
        variables.push_back("XDG_CONFIG_HOME=" + home.getChildFile(".config").getFullPathName().toStdString());
        variables.push_back("CORVANE_STARTUP_TRACE=1");
        std::vector<char*> envp;
        for (auto& v : variables)
            envp.push_back(v.data());
        envp.push_back(nullptr);

        std::string program = path;
        std::vector<char*> argv { program.data() };
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        m_start = Clock::now();
        if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        m_out = fds[0];
    }

    ~TracedProcess()
    {
        Quit();
        if (m_out >= 0)
            close(m_out);
    }

    // Milliseconds from the start until the program announced line, or a negative value when it never did.
    double WaitFor(const std::string& line)
    {
        while (m_pid > 0)
        {
            const auto end = m_buffer.find('\n');
            if (end != std::string::npos)
            {
                const auto got = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                if (got == line)
                    return MillisecondsSince(m_start);
                continue;
            }
            pollfd readable { m_out, POLLIN, 0 };
            const int left = kLineLimitMs - (int) MillisecondsSince(m_start);
            if (left <= 0 || poll(&readable, 1, left) <= 0)
                return -1.0;
            char chunk[256];
            const auto count = read(m_out, chunk, sizeof chunk);
            if (count <= 0)
                return -1.0;
            m_buffer.append(chunk, (size_t) count);
        }
        return -1.0;
    }

private:
    void Quit()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        const auto asked = Clock::now();
        while (waitpid(m_pid, nullptr, WNOHANG) != m_pid)
        {
            if (MillisecondsSince(asked) > kQuitLimitMs)
            {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, nullptr, 0);
                break;
            }
            usleep(10000);
        }
        m_pid = -1;
    }

    Clock::time_point m_start;
    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_buffer;
};

// An editor running elsewhere on this machine would take the start over as its second instance.
bool AllowSecondInstance(const juce::File& home)
{
    juce::PropertiesFile::Options options;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    options.millisecondsBeforeSaving = -1;
    juce::PropertiesFile settings(home.getChildFile(".config/Quillon/Corvane/Corvane.settings"), options);
    settings.setValue("ALLOW_MORE_THAN_ONE", "1");
    return settings.save();
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Stands for the other programs of a desktop session. An X server whose last client leaves resets itself,
// which would land on the start that follows.
class DisplaySession
{
public:
    DisplaySession() : m_display(XOpenDisplay(nullptr)) {}
    ~DisplaySession()
    {
        if (m_display != nullptr)
            XCloseDisplay(m_display);
    }
    bool IsOpen() const { return m_display != nullptr; }

private:
    Display* m_display;
};

// Alternates hello-world starts with an editor start, so all see the same machine load: the 400 x 300 window,
// and one of the editor's natural size, which separates what the window's size costs the framework from
// what the editor builds. One editor start before the timed ones fills the definitions cache, as a player's
// earlier sessions have. CI's single run makes one round without that start: it only sees that every program
// still starts, paints and connects.
void BM_StartupAgainstHelloWorld(benchmark::State& state)
{
    const DisplaySession session;
    if (!session.IsOpen())
    {
        state.SkipWithError("no X display");
        return;
    }
    const auto home = juce::File::getSpecialLocation(juce::File::tempDirectory).getNonexistentChildFile("startup", "");
    if (!home.createDirectory() || !AllowSecondInstance(home))
    {
        state.SkipWithError("no settings folder");
        return;
    }
    if (!benchworkload::IsSmall())
    {
        TracedProcess warmUp(CORVANE_EDITOR_PATH, { "--virtual-kestrel" }, home);
        if (warmUp.WaitFor("connected") < 0.0)
        {
            state.SkipWithError("the editor did not connect to the emulated Kestrel");
            home.deleteRecursively();
            return;
        }
    }

    std::vector<double> hello, helloNaturalSize, painted, connected;
    for (auto _ : state)
    {
        {
            TracedProcess process(CORVANE_HELLO_WINDOW_PATH, {}, home);
            hello.push_back(process.WaitFor("painted"));
        }
        {
            TracedProcess process(CORVANE_HELLO_WINDOW_PATH, { kEditorContentWidth, kEditorContentHeight }, home);
            helloNaturalSize.push_back(process.WaitFor("painted"));
        }
        TracedProcess editor(CORVANE_EDITOR_PATH, { "--virtual-kestrel" }, home);
        painted.push_back(editor.WaitFor("painted"));
        connected.push_back(editor.WaitFor("connected"));
        const char* missing = std::min(hello.back(), helloNaturalSize.back()) < 0.0
                                  ? "the hello-world window never painted"
                              : painted.back() < 0.0   ? "the editor never painted"
                              : connected.back() < 0.0 ? "the editor never connected"
                                                       : nullptr;
        if (missing != nullptr)
        {
            state.SkipWithError(missing);
            break;
        }
        state.SetIterationTime(painted.back() / 1000.0);
    }
    home.deleteRecursively();

    const auto helloMs = Median(hello);
    const auto paintedMs = Median(painted);
    state.counters["hello_ms"] = helloMs;
    state.counters["hello_natural_size_ms"] = Median(helloNaturalSize);
    state.counters["painted_ms"] = paintedMs;
    state.counters["connected_ms"] = Median(connected);
    state.counters["painted_vs_hello"] = helloMs > 0.0 ? paintedMs / helloMs : 0.0;
    state.counters["connected_after_paint_ms"] = Median(connected) - paintedMs;
}
BENCHMARK(BM_StartupAgainstHelloWorld)
    ->Iterations(benchworkload::Pick(5, 1))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
}
