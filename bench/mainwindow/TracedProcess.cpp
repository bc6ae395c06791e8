/*
 * Spawns a program and times the lines it prints, counting from just before the spawn. The
 * constructor prepares the environment and the pipe, WaitFor consumes the output through m_buffer,
 * and Quit ends and reaps the child. Lines that don't match are discarded, so milestones must be
 * awaited in the order the program prints them. A failed pipe or spawn leaves m_pid at -1, which
 * makes WaitFor return a negative value and Quit do nothing.
 */
#include "TracedProcess.h"
#include <juce_data_structures/juce_data_structures.h>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace mainwindowbench
{
namespace
{
constexpr int kLineLimitMs = 60000;
constexpr int kQuitLimitMs = 10000;
}

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    // An even count yields the upper of the two middle values: 1, 2, 3, 4 gives 3.
    return values[values.size() / 2];
}

bool AllowSecondInstance(const juce::File& home)
{
    juce::PropertiesFile::Options options;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    // A negative delay turns off the timed save, so the explicit save below writes the file and
    // reports whether that worked.
    options.millisecondsBeforeSaving = -1;
    juce::PropertiesFile settings(home.getChildFile(".config/Quillon/Corvane/Corvane.settings"), options);
    settings.setValue("ALLOW_MORE_THAN_ONE", "1");
    return settings.save();
}

TracedProcess::TracedProcess(const std::string& path, std::vector<std::string> arguments, const juce::File& home,
                             const std::vector<std::string>& environment)
    : m_start(Clock::now())
{
    int fds[2] = { -1, -1 };
    if (pipe(fds) != 0)
        return;
    std::vector<std::string> variables;
    for (char** e = environ; *e != nullptr; ++e)
    {
        const std::string entry(*e);
        // rfind at position 0 tests for a prefix. Inherited HOME and XDG_ entries are dropped so
        // they cannot compete with the ones added below or lead outside the given home.
        if (entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_", 0) != 0)
            variables.push_back(entry);
    }
    variables.push_back("HOME=" + home.getFullPathName().toStdString());
    variables.push_back("XDG_CONFIG_HOME=" + home.getChildFile(".config").getFullPathName().toStdString());
    variables.push_back("CORVANE_STARTUP_TRACE=1");
    variables.insert(variables.end(), environment.begin(), environment.end());
    // These pointers refer to the strings in variables, which must not grow or change from here
    // until the spawn.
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
    // Restarts the clock so that preparing the environment is not counted.
    m_start = Clock::now();
    if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, read can report end of file once the child's side is
    // gone, instead of WaitFor sitting out its limit.
    close(fds[1]);
    m_out = fds[0];
}

TracedProcess::~TracedProcess()
{
    // The child is ended before the read end closes, so output it writes while shutting down still
    // has a reader.
    Quit();
    if (m_out >= 0)
        close(m_out);
}

double TracedProcess::WaitFor(const std::string& line)
{
    while (m_pid > 0)
    {
        // One read can bring several lines or part of one, so buffered text is used up before
        // polling for more.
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
        // The limit runs from the program's start, so successive waits share it: one entered at
        // 45000 ms has 15000 left.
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

void TracedProcess::Quit()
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
    // Keeps a later call from signalling a pid the system may have reused.
    m_pid = -1;
}
}
