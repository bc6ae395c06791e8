#include <gtest/gtest.h>
#include "support/TempFolder.h"
#include <juce_data_structures/juce_data_structures.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace
{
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
        const auto pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count) == 0)
            return false;

        bool found = false;
        for (unsigned int i = 0; i < count && !found; ++i)
            found = WindowPid(children[i], pidAtom) == pid && WindowTitle(children[i]) == title
                    && IsMapped(children[i]);
        if (children != nullptr)
            XFree(children);
        return found;
    }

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
                               &data) == Success && data != nullptr)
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
    static constexpr int kStartLimitMs = 60000;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // A sanitizer build checks the whole heap at exit, which takes seconds on a loaded machine.
    static constexpr int kQuitLimitMs = 30000;
#else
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
        if (m_pid > 0)
        {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }

    juce::File ConfigHome() const { return m_home.child(".config"); }
    juce::File SettingsFile() const { return ConfigHome().getChildFile("Quillon/Corvane/Corvane.settings"); }

    std::unique_ptr<juce::PropertiesFile> OpenSettings() const
    {
        juce::PropertiesFile::Options options;
        options.storageFormat = juce::PropertiesFile::storeAsXML;
        options.millisecondsBeforeSaving = -1;
        return std::make_unique<juce::PropertiesFile>(SettingsFile(), options);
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

        std::vector<char*> envp;
        for (auto& v : variables)
            envp.push_back(v.data());
        envp.push_back(nullptr);
        std::string path = CORVANE_EDITOR_PATH;
        std::string option = "--virtual-kestrel";
        char* argv[] = { path.data(), option.data(), nullptr };
        // The editor's output goes to a log, never to the pipes of the test runner.
        const std::string log = m_home.child("editor.log").getFullPathName().toStdString();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        const bool started = posix_spawn(&m_pid, path.c_str(), &actions, nullptr, argv, envp.data()) == 0;
        posix_spawn_file_actions_destroy(&actions);
        return started;
    }

    // Polls until the editor shows its window, or gives up after the limit.
    bool WaitForWindow()
    {
        WindowFinder finder;
        if (!finder.IsOpen())
            return false;
        for (int waited = 0; waited < kStartLimitMs; waited += 50)
        {
            if (finder.HasWindow(m_pid, "Corvane"))
                return true;
            if (waitpid(m_pid, &m_status, WNOHANG) == m_pid)
            {
                m_pid = -1;
                return false;
            }
            juce::Thread::sleep(50);
        }
        return false;
    }

    // Asks the editor to quit and returns its exit status, or -1 when it did not end in time.
    int QuitAndWait()
    {
        const auto asked = juce::Time::getMillisecondCounter();
        kill(m_pid, SIGTERM);
        for (int waited = 0; waited < kQuitLimitMs; waited += 20)
        {
            if (waitpid(m_pid, &m_status, WNOHANG) == m_pid)
            {
                m_pid = -1;
                m_quitMs = juce::Time::getMillisecondCounter() - asked;
                return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : 128 + WTERMSIG(m_status);
            }
            juce::Thread::sleep(20);
        }
        return -1;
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

    testsupport::TempFolder m_home;
    pid_t m_pid = -1;
    juce::uint32 m_quitMs = 0;
    int m_status = 0;
};
}

TEST_F(EditorRun, StartsShowsWindowAndKeepsSettings)
{
    // Allowing a second instance keeps an editor that runs elsewhere on this machine out of the test.
    juce::StringPairArray seed;
    seed.set("ALLOW_MORE_THAN_ONE", "1");
    seed.set("MOUSE_SCROLLING", "2");
    seed.set("LANGUAGE", "4");
    Seed(seed);

    RunOnce();
    if (HasFatalFailure())
        return;
    {
        const auto settings = OpenSettings();
        const char* keys[] = { "MAIN_WINDOW_STATE", "MRU_DIRECTORY", "BLOCKS_DEFS_DIR", "TEMPLATES_DIR", "MIDI_IN",
                               "GLOBAL_REFRESH_RATE", "PRESET_MRU", "KNOB_CONTRAST", "SHOW_TOOLTIPS" };
        for (const auto* key : keys)
            EXPECT_TRUE(settings->containsKey(key)) << key;
        EXPECT_EQ(settings->getValue("EDITOR_VERSION"), "69379");
        EXPECT_EQ(settings->getValue("MIDI_IN"), "Kestrel");
        EXPECT_EQ(settings->getValue("MOUSE_SCROLLING"), "2") << "the stored value was read";
        EXPECT_EQ(settings->getValue("LANGUAGE"), "1");
        EXPECT_TRUE(settings->getValue("MAIN_WINDOW_STATE").isNotEmpty());
        EXPECT_TRUE(juce::File(settings->getValue("BLOCKS_DEFS_DIR")).isDirectory()) << "library folder created";
        EXPECT_TRUE(juce::File(settings->getValue("BLOCKS_DEFS_DIR")).isAChildOf(m_home.get()));
    }

    // A second start reads back what the first one left, including a window moved in between.
    auto state = juce::StringArray::fromTokens(OpenSettings()->getValue("MAIN_WINDOW_STATE"), " ", "");
    ASSERT_GE(state.size(), 4);
    state.set(0, "40");
    state.set(1, "30");
    juce::StringPairArray moved;
    moved.set("MAIN_WINDOW_STATE", state.joinIntoString(" "));
    moved.set("GLOBAL_REFRESH_RATE", "3");
    Seed(moved);

    RunOnce();
    if (HasFatalFailure())
        return;
    const auto settings = OpenSettings();
    EXPECT_TRUE(settings->getValue("MAIN_WINDOW_STATE").startsWith("40 30 ")) << settings->getValue("MAIN_WINDOW_STATE");
    EXPECT_EQ(settings->getValue("GLOBAL_REFRESH_RATE"), "3");
    EXPECT_EQ(settings->getValue("MOUSE_SCROLLING"), "2");
}
