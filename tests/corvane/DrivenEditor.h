#pragma once
#include "EditorProcess.h"
#include "support/driver/DriverClient.h"
#include <sys/stat.h>

namespace editortest
{
class DrivenRun;
}
namespace t3ktest
{
class StandInServer;
}
namespace tone3000run
{
inline bool StartSignedIn(editortest::DrivenRun& run, t3ktest::StandInServer& server);
}
namespace standin
{
class Server;
}
namespace exchangeway
{
inline bool StartOnExchange(editortest::DrivenRun& run, standin::Server& site, int listedPresets);
}

namespace editortest
{
// Runs the editor under test, the editor with its test centre, and drives it through the driver socket in a
// private folder of the run's home: components found by ID, clicked and typed into in the editor's own message
// loop, their state read back. Nothing goes through the X display's input, so a run waits for the state it needs,
// acts once and asserts.
class DrivenRun : public EditorRun
{
    friend bool tone3000run::StartSignedIn(DrivenRun& run, t3ktest::StandInServer& server);
    friend bool exchangeway::StartOnExchange(DrivenRun& run, standin::Server& site, int listedPresets);

protected:
    // Starts the editor with the settings seed and connects to its driver; false (the test failed) when either
    // did not happen. The editor runs beside other editors unless the seed says ALLOW_MORE_THAN_ONE itself: a
    // run that allows only one keeps it to its own home, whose settings folder the editor's single-instance gate
    // is named after.
    bool StartDriven(juce::StringPairArray seed = {})
    {
        const auto folder = m_home.child("driver");
        if (!folder.createDirectory().wasOk() || chmod(folder.getFullPathName().toRawUTF8(), 0700) != 0)
        {
            ADD_FAILURE() << "the driver folder could not be made";
            return false;
        }
        editorPath = CORVANE_UNDER_TEST_PATH;
        editorEnvironment = { "CORVANE_DRIVER_FOLDER=" + folder.getFullPathName().toStdString() };
        if (!seed.getAllKeys().contains("ALLOW_MORE_THAN_ONE"))
            seed.set("ALLOW_MORE_THAN_ONE", "1");
        Seed(seed);
        if (HasFatalFailure())
            return false;
        if (!Start())
        {
            ADD_FAILURE() << "the editor did not start";
            return false;
        }
        if (!driver.Connect(folder, kStartLimitMs, [this] { return Running(); }))
        {
            ADD_FAILURE() << "the editor's driver never answered\n" << EditorLog();
            return false;
        }
        return true;
    }

    // Waits until the editor has ended its start-up work with the device: the last step, loading the block library,
    // reloads what the grid and the block editor show, so a selection made before it does not last; and the
    // device's preset has come with the first poll, which may follow that step.
    bool WaitForStartUpDone()
    {
        return PollFor(
            [&] {
                return Running() && Announced("Commands: device idle (status 10)") && Device({ "preset" }).isNotEmpty();
            },
            kStartLimitMs);
    }

    // Waits until the device model has ended every operation it runs (reading names, changing the preset, deleting a
    // block, ...). Meanwhile the editor takes nearly no commands, and the end of a preset change reloads what the
    // grid and the block editor show. An operation starts at once when asked for, but the editor disables its
    // commands only when the operation's first step runs: a command found available just after the ask is gone by
    // the time the key arrives.
    bool WaitForDeviceIdle() { return WaitForDevice({ "operations" }, "0", kStartLimitMs); }

    // Waits until the application command can be carried out (the editor disables most commands while the device
    // model works).
    bool WaitForCommandEnabled(const juce::String& commandId)
    {
        return driver.Poll([&] { return driver.Ask({ "enabled", commandId }).Value() == "1"; }, kStartLimitMs);
    }

    // Starts the editor with the seed, Manage Presets opening on the device's presets without asking first, and waits
    // until the editor has ended its start-up work; answers the device model's current preset, empty (the test
    // failed) when a step did not happen.
    juce::String StartForManager(juce::StringPairArray seed)
    {
        seed.set("PROMPT_MANAGER_LOAD", "0");
        if (!StartDriven(seed))
            return {};
        if (!WaitForStartUpDone())
        {
            ADD_FAILURE() << "the editor never ended its start-up\n" << EditorLog();
            return {};
        }
        const auto current = Device({ "preset" });
        if (current.isEmpty())
            ADD_FAILURE() << "the device model holds no preset\n" << EditorLog();
        return current;
    }

    // Opens Manage Presets once the command is available and waits until its list shows the device's presets;
    // false, with the step that did not happen added as a failure, when it never did.
    bool OpenManagePresets()
    {
        constexpr auto kManagePresets = "1302";
        ActWhenReady({ "command", kManagePresets }, kStartLimitMs);
        if (!driver.WaitFor(
                "manager.list.cell.3", "text", [](const juce::String& name) { return name.trim().isNotEmpty(); },
                kStartLimitMs))
        {
            ADD_FAILURE() << "the manager never listed the device's presets\n" << EditorLog();
            return false;
        }
        return true;
    }

    // Closes Manage Presets with Escape and waits until the device model has ended what the closing started (it
    // reads the names again after the manager wrote presets); false, with the step that did not happen added as a
    // failure, when it never did.
    bool CloseManagePresets()
    {
        Act({ "key", "manager.list", "escape" });
        if (!driver.WaitForValue("manager.list", "showing", "0", kStartLimitMs))
        {
            ADD_FAILURE() << "Escape did not close the manager";
            return false;
        }
        if (!WaitForDevice({ "operations" }, "0", kStartLimitMs))
        {
            ADD_FAILURE() << "the device model never ended its work after the manager closed\n" << EditorLog();
            return false;
        }
        return true;
    }

    // Closes Manage Presets and opens it again, its list showing what the device now holds.
    bool ReopenManagePresets() { return CloseManagePresets() && OpenManagePresets(); }

    // Waits until the device model holds factory preset 0, the amp in row 2, column 3 and nothing above it, and
    // answers the amp's block; empty when it never did.
    juce::String WaitForFactoryAmp()
    {
        const bool held = driver.Poll(
            [&] {
                return Device({ "cell", "1", "3" }) == "0" && Device({ "cell", "2", "3" }) != "0"
                       && Device({ "cell", "2", "3" }).isNotEmpty();
            },
            kStartLimitMs);
        return held ? Device({ "cell", "2", "3" }) : juce::String();
    }

    // Asks the driver; a request it refused fails the test. Returns the reply's values.
    juce::StringArray Act(const juce::StringArray& words)
    {
        const auto reply = driver.Ask(words);
        EXPECT_TRUE(reply.ok) << words.joinIntoString(" ").toStdString() << ": " << reply.problem;
        return reply.values;
    }

    // Gives the input once the component or command it names shows and takes input: the request is refused, with
    // no input given, while it does not (the editor disables its controls and most commands while the device model
    // works), and asked again.
    juce::StringArray ActWhenReady(const juce::StringArray& words, int limitMs)
    {
        driver::Reply reply;
        driver.Poll(
            [&] {
                reply = driver.Ask(words);
                return reply.ok || !reply.problem.startsWith("not ready");
            },
            limitMs);
        EXPECT_TRUE(reply.ok) << words.joinIntoString(" ").toStdString() << ": " << reply.problem;
        return reply.values;
    }

    // Waits until a box of the editor's shows in front with text among its texts, then presses its button once;
    // false, the failure recorded, when no such box shows.
    bool AnswerMessage(const juce::String& text, const juce::String& button)
    {
        juce::StringArray texts;
        const bool shown = driver.Poll(
            [&] {
                texts = driver.Ask({ "message" }).values;
                return texts.joinIntoString("\n").contains(text);
            },
            kStartLimitMs);
        EXPECT_TRUE(shown) << "the box shows: " << texts.joinIntoString(" | ") << "\n" << EditorLog();
        if (shown)
            ActWhenReady({ "press", button }, kStartLimitMs);
        return shown;
    }

    // Waits for a device answer (the words after "device") to read expected.
    bool WaitForDevice(const juce::StringArray& what, const juce::String& expected, int limitMs,
                       juce::String* last = nullptr)
    {
        juce::StringArray words { "device" };
        words.addArray(what);
        return driver.Poll(
            [&] {
                const auto reply = driver.Ask(words);
                const auto value = reply.values.joinIntoString(" ");
                if (last != nullptr)
                    *last = reply.ok ? value : "(" + reply.problem + ")";
                return reply.ok && value == expected;
            },
            limitMs);
    }

    // The first values of a device answer; empty when the device model had none.
    juce::String Device(const juce::StringArray& what)
    {
        juce::StringArray words { "device" };
        words.addArray(what);
        const auto reply = driver.Ask(words);
        return reply.ok ? reply.values.joinIntoString(" ") : juce::String();
    }

    // Waits until the device model has an answer (a parameter's value once the device has reported it: a page
    // shows its values some time after its controls) and returns it; empty, with a failure added, when it never has.
    juce::String DeviceWhenKnown(const juce::StringArray& what)
    {
        juce::String value;
        const bool known = driver.Poll(
            [&] {
                value = Device(what);
                return value.isNotEmpty();
            },
            kStartLimitMs);
        EXPECT_TRUE(known) << "the device model never answered device " << what.joinIntoString(" ") << "\n"
                           << EditorLog();
        return value;
    }

    driver::DriverClient driver;
};

// A driven run whose editor must stay the active application: its popup menus close, and its keyboard focus goes,
// when another window takes the X focus. Such runs each have an X server of their own.
class DrivenFocusRun : public DrivenRun
{
protected:
    // For a run whose subject is X input itself (a drag of the mouse, which the driver does not give): finds the
    // started editor's main window on the X display (display, main). False when the test has failed or been skipped
    // (the server has no XTEST).
    bool FindMainForInput()
    {
        if (!WaitForWindow())
        {
            ADD_FAILURE() << "the editor showed no window\n" << EditorLog();
            return false;
        }
        display = finder.GetDisplay();
        int eventBase = 0, errorBase = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor))
        {
            [] { GTEST_SKIP() << "the X server has no XTEST"; }();
            return false;
        }
        for (const auto& window : finder.WindowsOf(m_pid))
            if (window.second == "Corvane")
                main = window.first;
        EXPECT_NE(main, 0u) << "the editor's main window was not found";
        return main != 0;
    }
};
}
