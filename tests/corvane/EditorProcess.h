#pragma once
#include <gtest/gtest.h>
#include "support/TempFolder.h"
#include <juce_data_structures/juce_data_structures.h>
// Before the X11 headers, whose macros (KeyPress, Window, ...) would break JUCE's GUI headers read after them.
#include <juce_gui_basics/juce_gui_basics.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>
#include <string>
#include <vector>

extern char** environ;

namespace editortest
{
// Bounded polling of state the editor, another process, changes: done is asked every stepMs until it holds or
// limitMs have passed on the clock, and once more at the end.
inline bool PollFor(const std::function<bool()>& done, int limitMs, int stepMs = 50)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + limitMs;
    while (juce::Time::getMillisecondCounterHiRes() < deadline)
    {
        if (done())
            return true;
        juce::Thread::sleep(stepMs);
    }
    return done();
}

// Finds a mapped top-level window of process pid titled title.
class WindowFinder
{
public:
    // Windows come and go while the tree is walked; a query on a vanished one must not end the test.
    WindowFinder() : m_display(XOpenDisplay(nullptr)), m_previousHandler(XSetErrorHandler(IgnoreError)) {}
    ~WindowFinder()
    {
        if (m_display != nullptr)
            XCloseDisplay(m_display);
        XSetErrorHandler(m_previousHandler);
    }

    bool IsOpen() const { return m_display != nullptr; }

    bool HasWindow(pid_t pid, const std::string& title)
    {
        for (const auto& window : WindowsOf(pid))
            if (window.second == title)
                return true;
        return false;
    }

    // The mapped top-level windows of process pid with their titles.
    std::vector<std::pair<Window, std::string>> WindowsOf(pid_t pid)
    {
        const auto pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        std::vector<std::pair<Window, std::string>> found;
        if (XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count) == 0)
            return found;
        for (unsigned int i = 0; i < count; ++i)
            if (WindowPid(children[i], pidAtom) == pid && IsMapped(children[i]))
                found.emplace_back(children[i], WindowTitle(children[i]));
        if (children != nullptr)
            XFree(children);
        return found;
    }

    Display* GetDisplay() const { return m_display; }

private:
    static int IgnoreError(Display*, XErrorEvent*) { return 0; }

    long WindowPid(Window window, Atom pidAtom)
    {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        long pid = -1;
        if (XGetWindowProperty(m_display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                               &data)
                == Success
            && data != nullptr)
        {
            if (items == 1 && format == 32)
                pid = *reinterpret_cast<long*>(data);
            XFree(data);
        }
        return pid;
    }

    std::string WindowTitle(Window window)
    {
        XTextProperty name {};
        std::string title;
        if (XGetWMName(m_display, window, &name) != 0 && name.value != nullptr)
        {
            title.assign(reinterpret_cast<const char*>(name.value), name.nitems);
            XFree(name.value);
        }
        return title;
    }

    bool IsMapped(Window window)
    {
        XWindowAttributes attributes {};
        return XGetWindowAttributes(m_display, window, &attributes) != 0 && attributes.map_state == IsViewable;
    }

    Display* m_display;
    XErrorHandler m_previousHandler;
};

// Runs the editor with its home in a temp folder; it never outlives the test.
class EditorRun : public ::testing::Test
{
protected:
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // A sanitizer build starts slowly and checks the whole heap at exit, which takes seconds on a loaded machine.
    static constexpr int kStartLimitMs = 120000;
    static constexpr int kQuitLimitMs = 30000;
#else
    static constexpr int kStartLimitMs = 60000;
    static constexpr int kQuitLimitMs = 5000;
#endif

    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "no X display";
    }

    void TearDown() override
    {
        Stop();
    }

    void Stop()
    {
        for (const pid_t other : m_others)
        {
            kill(other, SIGKILL);
            waitpid(other, nullptr, 0);
        }
        m_others.clear();
        if (m_pid > 0)
        {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }

    juce::File ConfigHome() const
    {
        return m_home.child(".config");
    }
    juce::File SettingsFile() const
    {
        return ConfigHome().getChildFile("Quillon/Corvane/Corvane.settings");
    }

    std::unique_ptr<juce::PropertiesFile> OpenSettings() const
    {
        juce::PropertiesFile::Options options;
        options.storageFormat = juce::PropertiesFile::storeAsXML;
        options.millisecondsBeforeSaving = -1;
        return std::make_unique<juce::PropertiesFile>(SettingsFile(), options);
    }

    // The test command names one definitions cache folder for every editor it starts
    // (CORVANE_TEST_DEFINITIONS_CACHE): the first editor to read the emulated Kestrel's definitions stores them
    // and the others start from the file, as a player's second start does. A run that seeds its own folder keeps
    // it.
    void ShareDefinitionsCache() const
    {
        const auto* shared = std::getenv("CORVANE_TEST_DEFINITIONS_CACHE");
        if (shared == nullptr || *shared == 0)
            return;
        auto settings = OpenSettings();
        if (settings->containsKey("EFFECT_DEFS_DIR"))
            return;
        const juce::File folder(juce::String::fromUTF8(shared));
        ASSERT_TRUE(folder.createDirectory().wasOk());
        settings->setValue("EFFECT_DEFS_DIR", folder.getFullPathName() + "/");
        ASSERT_TRUE(settings->save());
    }

    void Seed(const juce::StringPairArray& values) const
    {
        auto settings = OpenSettings();
        for (const auto& key : values.getAllKeys())
            settings->setValue(key, values[key]);
        ASSERT_TRUE(settings->save());
    }

    bool Start()
    {
        ShareDefinitionsCache();
        m_pid = Spawn(editorPath, editorEnvironment, "editor.log");
        return m_pid > 0;
    }

    // Starts another editor in the run's home beside the one Start started: the program at path with the run's
    // options, the environment's additions and its output in the home's log file; -1 when it did not start. It
    // is ended with the run unless it ended before.
    pid_t StartAnother(const std::string& path, const std::vector<std::string>& environment, const std::string& log)
    {
        const pid_t pid = Spawn(path, environment, log);
        if (pid > 0)
            m_others.push_back(pid);
        return pid;
    }

    // Waits at most limitMs for another editor to end; its exit status (128 + signal when a signal ended it), or
    // -1 when it still runs.
    int WaitForEnd(pid_t pid, int limitMs)
    {
        int status = 0;
        if (!PollFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, limitMs, 20))
            return -1;
        m_others.erase(std::remove(m_others.begin(), m_others.end(), pid), m_others.end());
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    // Starts program as the run's editors start; its pid, or -1 when it did not start.
    pid_t Spawn(const std::string& program, const std::vector<std::string>& environment,
                const std::string& logName) const
    {
        std::vector<std::string> variables;
        const std::string home = m_home.get().getFullPathName().toStdString();
        for (char** e = environ; *e != nullptr; ++e)
        {
            const std::string entry(*e);
            if (entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_", 0) != 0)
                variables.push_back(entry);
        }
        variables.push_back("HOME=" + home);
        variables.push_back("XDG_CONFIG_HOME=" + ConfigHome().getFullPathName().toStdString());
        // The editor announces its first paint and its first initialised device in its log.
        variables.push_back("CORVANE_STARTUP_TRACE=1");
        variables.insert(variables.end(), environment.begin(), environment.end());

        std::vector<char*> envp;
        for (auto& v : variables)
            envp.push_back(v.data());
        envp.push_back(nullptr);
        std::string path = program;
        std::vector<std::string> options = editorOptions;
        std::vector<char*> argv { path.data() };
        for (auto& option : options)
            argv.push_back(option.data());
        argv.push_back(nullptr);
        // The editor's output goes to a log, never to the pipes of the test runner.
        const std::string log = m_home.child(logName).getFullPathName().toStdString();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t pid = -1;
        const bool started = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0;
        posix_spawn_file_actions_destroy(&actions);
        return started ? pid : -1;
    }

    // Polls until the editor shows its window, or gives up after the limit.
    bool WaitForWindow()
    {
        if (!finder.IsOpen())
            return false;
        return PollFor([&] { return Running() && finder.HasWindow(m_pid, "Corvane"); }, kStartLimitMs);
    }

    // Polls until the editor has announced its first initialised device, whose controls then take input;
    // false when it ended or did not get there in time.
    bool WaitForConnected()
    {
        return PollFor([&] { return Running() && Announced("connected"); }, kStartLimitMs);
    }

    // Asks the editor to quit and returns its exit status, or -1 when it did not end in time.
    int QuitAndWait()
    {
        const auto asked = juce::Time::getMillisecondCounter();
        kill(m_pid, SIGTERM);
        if (!PollFor([&] { return !Running(); }, kQuitLimitMs, 20))
        {
            // The log every caller prints then says where each of the editor's threads waits.
            m_home.child("editor.log")
                .appendText("\nThe editor had not ended " + juce::String(kQuitLimitMs)
                            + " ms after the quit request; its threads:\n" + ThreadStates());
            return -1;
        }
        m_quitMs = juce::Time::getMillisecondCounter() - asked;
        return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : 128 + WTERMSIG(m_status);
    }

    // Starts the editor beside any other one running here, with the settings seed, and finds its main window
    // on the finder's display for synthetic input (display, main). False when the test has failed or been
    // skipped (no XTEST): the caller returns then.
    bool StartForInput(juce::StringPairArray seed = {})
    {
        LaunchForInput(std::move(seed));
        return main != 0 && !IsSkipped() && !HasFatalFailure();
    }

    void LaunchForInput(juce::StringPairArray seed)
    {
        main = 0;
        seed.set("ALLOW_MORE_THAN_ONE", "1");
        Seed(seed);
        ASSERT_TRUE(Start());
        ASSERT_TRUE(WaitForWindow()) << m_home.child("editor.log").loadFileAsString();
        int eventBase = 0, errorBase = 0, major = 0, minor = 0;
        ASSERT_TRUE(finder.IsOpen());
        display = finder.GetDisplay();
        if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor))
            GTEST_SKIP() << "the X server has no XTEST";
        for (const auto& window : finder.WindowsOf(m_pid))
            if (window.second == "Corvane")
                main = window.first;
        ASSERT_NE(main, 0u);
    }

    // A point of the main window as a position on the screen, for synthetic input.
    juce::Point<int> OnScreen(juce::Point<int> windowPoint) const
    {
        return windowPoint + WindowOrigin(display, main);
    }

    // Where the window's top-left corner lies on the screen, to turn window points into input positions.
    static juce::Point<int> WindowOrigin(Display* display, Window window)
    {
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
        return { x, y };
    }

    // Each of the editor's threads as the kernel sees it: its name, its state and the kernel call it waits in.
    juce::String ThreadStates() const
    {
        juce::String states;
        const juce::File tasks("/proc/" + juce::String(m_pid) + "/task");
        for (const auto& task : tasks.findChildFiles(juce::File::findDirectories, false))
        {
            const auto state = juce::StringArray::fromLines(task.getChildFile("status").loadFileAsString())[2];
            states << task.getFileName() << " " << task.getChildFile("comm").loadFileAsString().trim() << ": "
                   << state.fromFirstOccurrenceOf(":", false, false).trim() << ", in "
                   << task.getChildFile("wchan").loadFileAsString().trim() << "\n";
        }
        return states;
    }

    juce::String EditorLog() const
    {
        return m_home.child("editor.log").loadFileAsString();
    }

    // Whether the editor still runs; once it has ended its status is kept and m_pid cleared.
    bool Running()
    {
        if (m_pid <= 0)
            return false;
        if (waitpid(m_pid, &m_status, WNOHANG) != m_pid)
            return true;
        m_pid = -1;
        return false;
    }

    // Whether the editor's log holds line on a line of its own. The alert sound of a key or click refused by a
    // modal window is a bell character written to the standard output, which can land before any line.
    bool Announced(const juce::String& line) const
    {
        return juce::StringArray::fromLines(EditorLog().removeCharacters("\a")).contains(line);
    }

    // The rest of the newest line of the editor's log that starts with prefix; empty when none does.
    juce::String LastAnnounced(const juce::String& prefix) const
    {
        const auto lines = juce::StringArray::fromLines(EditorLog().removeCharacters("\a"));
        for (int i = lines.size(); --i >= 0;)
            if (lines[i].startsWith(prefix))
                return lines[i].substring(prefix.length());
        return {};
    }

    void RunOnce()
    {
        ASSERT_TRUE(Start());
        const bool shown = WaitForWindow();
        const int status = shown ? QuitAndWait() : -1;
        Stop();
        const auto log = m_home.child("editor.log").loadFileAsString();
        ASSERT_TRUE(shown) << "the editor showed no window\n" << log;
        ASSERT_EQ(status, 0) << "the editor did not end cleanly in time\n" << log;
        std::cout << "editor ended " << m_quitMs << " ms after the quit request\n";
    }

    // The editor's windows on the X display, and its main window once StartForInput has found it.
    WindowFinder finder;
    Display* display = nullptr;
    Window main = 0;
    // The editor's command line after its path; a run adds options before it starts the editor.
    std::vector<std::string> editorOptions { "--virtual-kestrel" };
    // The program started and what its environment holds besides the test's own; a run sets them before it starts
    // the editor.
    std::string editorPath = CORVANE_EDITOR_PATH;
    std::vector<std::string> editorEnvironment;

    testsupport::TempFolder m_home;
    pid_t m_pid = -1;
    // Editors started beside the run's own one (StartAnother).
    std::vector<pid_t> m_others;
    juce::uint32 m_quitMs = 0;
    int m_status = 0;
};
}
