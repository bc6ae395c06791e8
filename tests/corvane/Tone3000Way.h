#pragma once
#include "MenuBarDriver.h"
#include "app/FileSecretStore.h"
#include "support/t3k/StandInServer.h"
#include <cstdlib>

// The TONE3000 browser as the editor runs reach it: its window, its drawn list and model rows, and the set-up
// that signs it in against the stand-in service.
namespace tone3000run
{
const std::string kTitle = "TONE3000";

inline Window Tone3000WindowOf(editortest::WindowFinder& finder, pid_t pid)
{
    for (const auto& window : finder.WindowsOf(pid))
        if (window.second == kTitle)
            return window.first;
    return 0;
}

// The browser's primary text colour: titles, names and the chosen chip's label.
constexpr unsigned long kTextPrimary = 0xF2F2F2;

// Whether the first two result rows (view y 322 to 434, below the 282-pixel bar and the 40-pixel column header) show their
// titles; the view sits unscaled at the bottom of the window, above its one-pixel frame.
inline bool RowsDrawn(const editortest::WindowPicture& picture)
{
    const int viewTop = picture.Height() - 1 - 932;
    return viewTop >= 0 && picture.Contains({ 20, viewTop + 322, 560, 112 }, kTextPrimary);
}

// The search field (view 40, 115, 36 high) while its editor is up: the editing outline (0x4A5056) along its top.
inline bool FieldEditing(const editortest::WindowPicture& picture)
{
    const int top = picture.Height() - 1 - 932 + 115;
    for (int row = top - 1; row <= top + 1; ++row)
        if (picture.At(300, row) == 0x4A5056)
            return true;
    return false;
}

// The Install pill of the first model row, the one place of the view in its unhovered fill; empty when not drawn.
inline juce::Rectangle<int> InstallPillIn(const editortest::WindowPicture& picture)
{
    const int viewTop = picture.Height() - 1 - 932;
    int left = picture.Width(), top = -1, right = -1, bottom = -1;
    for (int y = juce::jmax(0, viewTop + 282); y < picture.Height() - 1 && (top < 0 || y <= top + 36); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.At(x, y) == 0x0D1B2E)
            {
                top = top < 0 ? y : top;
                bottom = y;
                left = juce::jmin(left, x);
                right = juce::jmax(right, x);
            }
    return top < 0 || right - left < 20 ? juce::Rectangle<int>()
                                        : juce::Rectangle<int>(left, top, right - left, bottom - top);
}

// Tokens of an earlier sign-in, valid for a day, where the editor keeps them without a session bus: in files
// under its settings folder.
inline bool StoreSignIn(app::FileSecretStore& secrets)
{
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    return secrets.Save("Quillon/TONE3000", "oauth-tokens",
                        "{\"access_token\":\"access-0\",\"refresh_token\":\"refresh-0\",\"expires_at\":"
                            + juce::String(juce::Time::currentTimeMillis() + 24 * 3600000LL) + "}");
}

// The editor's settings that point the browser at the stand-in.
inline juce::StringPairArray ServiceSettings(t3ktest::StandInServer& server)
{
    juce::StringPairArray seed;
    seed.set("TONE3000_API_BASE", server.baseUrl());
    seed.set("TONE3000_CLIENT_ID", t3ktest::StandInServer::clientId);
    return seed;
}

// Tools > "TONE3000", the fifth entry of "Tools", below "Pakrun..." and the three manager entries. The first
// opening builds the browser, which takes a while on a busy machine; choosing the entry again meanwhile would
// close it once it shows.
inline bool OpenBrowser(const editortest::MenuBarDriver& menuBar, editortest::WindowFinder& finder, pid_t pid,
                        int limitMs, juce::StringArray& missed)
{
    constexpr int kTools = 2;
    constexpr int kTone3000Entry = 4;
    return menuBar.ChooseEntry(
        kTools, kTone3000Entry, [&] { return Tone3000WindowOf(finder, pid) != 0; }, 20000, limitMs, missed);
}
// The mouse moved to from, then rests at to until a tooltip window opens (moved there again when none came):
// the tooltip's window, or 0. A tooltip is one line of text, lower than the menus' shadows that
// WaitForNewWindow leaves out, so any new window counts.
inline Window RestForTooltip(editortest::WindowFinder& finder, Display* display, pid_t pid, juce::Point<int> from,
                             juce::Point<int> to)
{
    std::set<Window> before;
    for (const auto& window : finder.WindowsOf(pid))
        before.insert(window.first);
    Window tip = 0;
    for (int attempt = 0; attempt < 4 && tip == 0; ++attempt)
    {
        XTestFakeMotionEvent(display, -1, from.x, from.y, CurrentTime);
        XSync(display, False);
        XTestFakeMotionEvent(display, -1, to.x, to.y, CurrentTime);
        XSync(display, False);
        editortest::PollFor(
            [&] {
                for (const auto& window : finder.WindowsOf(pid))
                    if (before.count(window.first) == 0)
                        tip = window.first;
                return tip != 0;
            },
            10000, 50);
    }
    return tip;
}

// The stand-in's tone searches, in the order asked.
inline std::vector<juce::String> Searches(t3ktest::StandInServer& server)
{
    std::vector<juce::String> found;
    for (const auto& request : server.requests())
        if (request.path == "/api/v1/tones/search")
            found.push_back(request.target);
    return found;
}

inline juce::String SearchesText(t3ktest::StandInServer& server)
{
    juce::String text;
    for (const auto& target : Searches(server))
        text << target << "\n";
    return text;
}

// Stands in for the desktop's opener on the editor's PATH: every address the editor hands to xdg-open is
// written to a file, one a line, and opens nothing.
class RecordingOpener
{
public:
    RecordingOpener()
    {
        auto script = m_folder.getChildFile("xdg-open");
        m_folder.createDirectory();
        // Unix line ends: a carriage return would end up in the interpreter's name.
        script.replaceWithText("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + Log().getFullPathName() + "'\n", false, false,
                               "\n");
        script.setExecutePermission(true);
        const char* path = std::getenv("PATH");
        m_path = path != nullptr ? path : "";
        setenv("PATH", (m_folder.getFullPathName() + ":" + juce::String(m_path)).toRawUTF8(), 1);
    }
    ~RecordingOpener()
    {
        setenv("PATH", m_path.c_str(), 1);
        m_folder.deleteRecursively();
    }

    juce::StringArray Opened() const { return juce::StringArray::fromLines(Log().loadFileAsString().trimEnd()); }

private:
    juce::File Log() const { return m_folder.getChildFile("opened.txt"); }

    // The run's own folder: a run beside it never shares or deletes it.
    testsupport::TempFolder m_scratch;
    juce::File m_folder = m_scratch.child("opener");
    std::string m_path;
};
}
