/*
 * Starts the real editor as a child process in a temporary home, waits for its window, asks it to
 * quit and then reads the settings file it left. EditorRun holds the home folder and the child's
 * pid, which the start, wait, quit and teardown steps share. WindowFinder asks the X server
 * whether that pid has a visible window with the right title. Settings must be seeded before a run
 * and read after it, since each OpenSettings call loads the file anew.
 */
#include <gtest/gtest.h>
#include "support/TempFolder.h"
#include <juce_data_structures/juce_data_structures.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace
{
// Finds a mapped top-level window of process pid titled title.
class WindowFinder
{
public:
    WindowFinder() : m_display(XOpenDisplay(nullptr)) {}
    ~WindowFinder()
    {
        if (m_display != nullptr)
            XCloseDisplay(m_display);
    }

    // Must be true before HasWindow is called, which uses the display without a test of its own.
    bool IsOpen() const { return m_display != nullptr; }

    // Looks at the direct children of the root window only. Pid, title and visibility must all fit
    // the same window, so another program's window with this title does not count.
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
        // Xlib allocated the list, so it is released with XFree, also when the loop stopped early
        // at a match.
        if (children != nullptr)
            XFree(children);
        return found;
    }

private:
    // Gives -1 when the window does not carry exactly one 32-bit value under the atom.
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
            // Xlib hands out format 32 data as an array of long, even where long has 64 bits, so
            // the cast must be to long and not to a 32-bit type.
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

    // IsViewable also requires that the ancestors are mapped, so a window that exists but is not
    // yet shown is passed over.
    bool IsMapped(Window window)
    {
        XWindowAttributes attributes {};
        return XGetWindowAttributes(m_display, window, &attributes) != 0 && attributes.map_state == IsViewable;
    }

    Display* m_display;
};

// Runs the editor with its home in a temp folder; it never outlives the test.
class EditorRun : public ::testing::Test
{
protected:
    static constexpr int kStartLimitMs = 60000; // generous: sanitizer builds start slowly
    static constexpr int kQuitLimitMs = 5000;

    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "no X display";
    }

    void TearDown() override
    {
        // The test for a positive pid is vital: kill with -1 would signal every process the user
        // may signal. The waitpid afterwards reaps the child, so no zombie is left behind.
        if (m_pid > 0)
        {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }

    juce::File ConfigHome() const { return m_home.child(".config"); }
    juce::File SettingsFile() const { return ConfigHome().getChildFile("Quillon/Corvane/Corvane.settings"); }

    std::unique_ptr<juce::PropertiesFile> OpenSettings() const
    {
        juce::PropertiesFile::Options options;
        options.storageFormat = juce::PropertiesFile::storeAsXML;
        // A negative delay turns off the timed save; changes reach the file by save() or when the
        // object is destroyed.
        options.millisecondsBeforeSaving = -1;
        return std::make_unique<juce::PropertiesFile>(SettingsFile(), options);
    }

    // Loads the present file first, so keys that are not in values keep what an earlier run
    // stored.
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
            // rfind with position 0 tests only the start of the entry. HOME and the XDG variables
            // are dropped so that the user's own folders cannot reach the child; the replacements
            // are added below.
            if (entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_", 0) != 0)
                variables.push_back(entry);
        }
        variables.push_back("HOME=" + home);
        variables.push_back("XDG_CONFIG_HOME=" + ConfigHome().getFullPathName().toStdString());

        // The pointers refer into the strings of variables, so nothing may be added to that vector
        // from here on. The list must end in a null pointer.
        std::vector<char*> envp;
        for (auto& v : variables)
            envp.push_back(v.data());
        envp.push_back(nullptr);
        std::string path = CORVANE_EDITOR_PATH;
        std::string option = "--virtual-kestrel";
        char* argv[] = { path.data(), option.data(), nullptr };
        return posix_spawn(&m_pid, path.c_str(), nullptr, nullptr, argv, envp.data()) == 0;
    }

    // Polls until the editor shows its window, or gives up after the limit.
    bool WaitForWindow()
    {
        WindowFinder finder;
        if (!finder.IsOpen())
            return false;
        // Up to 60000 / 50 = 1200 tries; only the sleeps are counted, so the real wait can be
        // somewhat longer.
        for (int waited = 0; waited < kStartLimitMs; waited += 50)
        {
            if (finder.HasWindow(m_pid, "Corvane"))
                return true;
            // An editor that has already ended will show no window, so the wait stops early. The
            // call has reaped the child, and its pid may be reused, so m_pid is cleared to keep
            // TearDown from killing a stranger.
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
        kill(m_pid, SIGTERM);
        for (int waited = 0; waited < kQuitLimitMs; waited += 20)
        {
            if (waitpid(m_pid, &m_status, WNOHANG) == m_pid)
            {
                m_pid = -1;
                // Death by a signal becomes 128 plus its number, as shells report it: signal 11
                // gives 139, which cannot pass for a clean exit with 0.
                return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : 128 + WTERMSIG(m_status);
            }
            juce::Thread::sleep(20);
        }
        // m_pid is kept here, so TearDown still kills the editor that did not end.
        return -1;
    }

    void RunOnce()
    {
        ASSERT_TRUE(Start());
        // Has to be fatal: WaitForWindow may have set m_pid to -1, and QuitAndWait would then send
        // SIGTERM to every process it can reach.
        ASSERT_TRUE(WaitForWindow()) << "the editor showed no window";
        EXPECT_EQ(QuitAndWait(), 0);
    }

    testsupport::TempFolder m_home;
    pid_t m_pid = -1;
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
    {
        const auto settings = OpenSettings();
        // None of these keys was seeded, so their presence shows that the editor wrote them
        // itself.
        const char* keys[] = { "MAIN_WINDOW_STATE", "MRU_DIRECTORY", "BLOCKS_DEFS_DIR", "TEMPLATES_DIR", "MIDI_IN",
                               "GLOBAL_REFRESH_RATE", "PRESET_MRU", "KNOB_CONTRAST", "SHOW_TOOLTIPS" };
        for (const auto* key : keys)
            EXPECT_TRUE(settings->containsKey(key)) << key;
        EXPECT_EQ(settings->getValue("EDITOR_VERSION"), "69379");
        EXPECT_EQ(settings->getValue("MIDI_IN"), "Kestrel");
        EXPECT_EQ(settings->getValue("MOUSE_SCROLLING"), "2") << "the stored value was read";
        // The seeded 4 does not survive the run; the editor stores 1.
        EXPECT_EQ(settings->getValue("LANGUAGE"), "1");
        EXPECT_TRUE(settings->getValue("MAIN_WINDOW_STATE").isNotEmpty());
        EXPECT_TRUE(juce::File(settings->getValue("BLOCKS_DEFS_DIR")).isDirectory()) << "library folder created";
        EXPECT_TRUE(juce::File(settings->getValue("BLOCKS_DEFS_DIR")).isAChildOf(m_home.get()));
    }

    // A second start reads back what the first one left, including a window moved in between.
    auto state = juce::StringArray::fromTokens(OpenSettings()->getValue("MAIN_WINDOW_STATE"), " ", "");
    ASSERT_GE(state.size(), 4);
    // Only the first two fields change and the others go back as the editor wrote them. That is
    // why the check after the second run compares just the start, "40 30 ".
    state.set(0, "40");
    state.set(1, "30");
    juce::StringPairArray moved;
    moved.set("MAIN_WINDOW_STATE", state.joinIntoString(" "));
    moved.set("GLOBAL_REFRESH_RATE", "3");
    Seed(moved);

    RunOnce();
    const auto settings = OpenSettings();
    EXPECT_TRUE(settings->getValue("MAIN_WINDOW_STATE").startsWith("40 30 ")) << settings->getValue("MAIN_WINDOW_STATE");
    EXPECT_EQ(settings->getValue("GLOBAL_REFRESH_RATE"), "3");
    EXPECT_EQ(settings->getValue("MOUSE_SCROLLING"), "2");
}
