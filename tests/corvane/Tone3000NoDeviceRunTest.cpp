#include "PreferencesWay.h"
#include "Tone3000Way.h"
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <set>
#include <gtest/gtest.h>

using editortest::EditorRun;

// The browser shows a tone with two models when the player lets go of the Kestrel (Preferences, input port
// "<< none >>"): Install then asks whether to save the model as a file instead, and Cancel saves nothing; asked
// again, "Save to File" asks for a file name and saves the model whole under the name typed; Install selected with both models asks about the two, and "Save to File" asks for a folder, which opens in the Downloads
// folder, where both are written whole under new names beside the file already there.
TEST_F(EditorRun, Tone3000WithoutANamDeviceSavesModelsAsFiles)
{
    using namespace tone3000run;
    t3ktest::StandInServer server(10 * 60 * 1000);
    server.grant("access-0", "refresh-0");
    server.serveValidModels(true);
    server.holdModelsPerTone(2);
    app::FileSecretStore secrets(SettingsFile().getParentDirectory().getChildFile("secrets"));
    ASSERT_TRUE(StoreSignIn(secrets));
    const auto downloads = ConfigHome().getParentDirectory().getChildFile("Downloads");
    ASSERT_TRUE(downloads.createDirectory());
    const auto earlier = downloads.getChildFile("Crunch.nam");
    ASSERT_TRUE(earlier.replaceWithText("an earlier download"));
    if (!StartForInput(ServiceSettings(server)))
        return;
    ASSERT_TRUE(WaitForConnected()) << EditorLog();
    editortest::ContentArea area;
    int windowTop = 0;
    ASSERT_TRUE(editortest::FindContentColumns(display, main, area, windowTop));
    ASSERT_TRUE(editortest::WaitForContentTop(display, area, windowTop, kStartLimitMs)) << EditorLog();

    // Tools > "TONE3000" (offered while the Kestrel's NAM slots are there); the first row opens its tone page with
    // its two model rows.
    const editortest::MenuBarDriver menuBar(finder, display, m_pid, main);
    juce::StringArray missed;
    ASSERT_TRUE(OpenBrowser(menuBar, finder, m_pid, kStartLimitMs * 2, missed))
        << "missed: " << missed.joinIntoString("; ") << "\n"
        << EditorLog();
    const Window browser = Tone3000WindowOf(finder, m_pid);
    ASSERT_TRUE(editortest::WaitUntilPainted(display, browser));
    ASSERT_TRUE(editortest::WaitForPicture(display, browser, RowsDrawn, kStartLimitMs)) << "no rows drawn";
    XWindowAttributes attributes {};
    XGetWindowAttributes(display, browser, &attributes);
    Window child = 0;
    int x = 0, y = 0;
    XTranslateCoordinates(display, browser, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    const int viewTop = y + attributes.height - 1 - 932;
    for (int attempt = 0; attempt < 4 && server.count("GET", "/api/v1/models") == 0; ++attempt)
    {
        editortest::ClickAt(display, { x + 700, viewTop + 366 });
        editortest::PollFor([&] { return server.count("GET", "/api/v1/models") == 1; }, 5000, 20);
    }
    ASSERT_EQ(server.count("GET", "/api/v1/models"), 1) << EditorLog();
    XTestFakeMotionEvent(display, -1, x + 40, y + attributes.height - 12, CurrentTime);
    XSync(display, False);
    juce::Rectangle<int> pill;
    ASSERT_TRUE(editortest::WaitForPicture(
        display, browser, [&](const auto& picture) { return !(pill = InstallPillIn(picture)).isEmpty(); },
        kStartLimitMs))
        << "no Install pill drawn";

    // The player brings the editor's window to the front and gives it the keys (the window manager's part on a
    // click, done here by the run), opens the preferences (Ctrl+P) and sets the input port to "<< none >>": the
    // device goes away while the browser stays open. The browser then comes to the front again.
    XRaiseWindow(display, main);
    XSetInputFocus(display, main, RevertToPointerRoot, CurrentTime);
    XSync(display, False);
    const auto away = [&] {
        XTestFakeMotionEvent(display, -1, DisplayWidth(display, DefaultScreen(display)) - 4, 4, CurrentTime);
        XFlush(display);
    };
    const auto centre = area.ToScreen(640, 120);
    XTestFakeMotionEvent(display, -1, centre.x, centre.y, CurrentTime);
    XFlush(display);
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            editortest::PressWithControl(display, XK_p);
            return editortest::PollFor([&] { return preferencesway::DialogShown(display, area); }, 5000);
        },
        kStartLimitMs))
        << EditorLog();
    ASSERT_TRUE(preferencesway::ChoosePort(display, finder, m_pid, main, area, 0, 1, away)) << "no input port menu\n"
                                                                                            << EditorLog();
    ASSERT_TRUE(editortest::PollFor([&] { return preferencesway::ShowsConnected(display, area, false); }, 20000))
        << EditorLog();
    XRaiseWindow(display, browser);
    XSetInputFocus(display, browser, RevertToPointerRoot, CurrentTime);
    XSync(display, False);
    ASSERT_TRUE(editortest::WaitForPicture(
        display, browser, [&](const auto& picture) { return !InstallPillIn(picture).isEmpty(); }, kStartLimitMs))
        << "the tone page shows again";

    const auto windowsNow = [&] {
        std::set<Window> windows;
        for (const auto& window : finder.WindowsOf(m_pid))
            windows.insert(window.first);
        return windows;
    };
    // A question box: answered with key until it has gone.
    const auto answer = [&](Window box, KeySym key) {
        return box != 0 && editortest::AnswerWithKey(finder, display, m_pid, box, key);
    };
    const auto askedAbout = [&](const juce::String& question) {
        return Announced("TONE3000: question Install NAM Model: No connected device supports NAM models, so "
                         + question);
    };

    // The first row's Install pill: the one model downloads, and the editor asks about it by name; Cancel (Escape)
    // saves nothing.
    const auto singular = "\"Crunch\" can't be installed.  Save the model to a file instead?";
    auto known = windowsNow();
    for (int attempt = 0; attempt < 4 && !askedAbout(singular); ++attempt)
    {
        editortest::ClickAt(display, { x + pill.getCentreX(), y + pill.getCentreY() });
        editortest::PollFor([&] { return askedAbout(singular); }, 10000, 20);
    }
    ASSERT_TRUE(askedAbout(singular)) << EditorLog();
    EXPECT_EQ(server.count("GET", "/models/11.nam"), 1);
    ASSERT_TRUE(answer(editortest::WaitForNewWindow(finder, m_pid, browser, known, kStartLimitMs), XK_Escape))
        << "the question is answered";
    EXPECT_EQ(downloads.findChildFiles(juce::File::findFiles, false).size(), 1) << "Cancel saves nothing";

    // Install again, and "Save to File" (Return): the "Save NAM model" chooser offers the model as Crunch.nam in the
    // Downloads folder; a new name typed over it in its name box (along its foot, above its buttons) and Return
    // write the model whole under that name, beside the earlier file.
    const auto timesAsked = [&](const juce::String& question) {
        const auto log = EditorLog();
        const auto line =
            "TONE3000: question Install NAM Model: No connected device supports NAM models, so " + question;
        int times = 0;
        for (int at = log.indexOf(line); at >= 0; at = log.indexOf(at + 1, line))
            ++times;
        return times;
    };
    known = windowsNow();
    for (int attempt = 0; attempt < 4 && timesAsked(singular) < 2; ++attempt)
    {
        editortest::ClickAt(display, { x + pill.getCentreX(), y + pill.getCentreY() });
        editortest::PollFor([&] { return timesAsked(singular) == 2; }, 10000, 20);
    }
    ASSERT_EQ(timesAsked(singular), 2) << EditorLog();
    ASSERT_TRUE(answer(editortest::WaitForNewWindow(finder, m_pid, browser, known, kStartLimitMs), XK_Return))
        << "the question is answered";
    const juce::String saverTitle = "Save NAM model";
    ASSERT_TRUE(editortest::PollFor([&] { return finder.HasWindow(m_pid, saverTitle.toStdString()); }, kStartLimitMs))
        << EditorLog();
    Window saver = 0;
    for (const auto& window : finder.WindowsOf(m_pid))
        if (window.second == saverTitle.toStdString())
            saver = window.first;
    ASSERT_TRUE(editortest::WaitUntilPainted(display, saver));
    XWindowAttributes saverSize {};
    ASSERT_NE(XGetWindowAttributes(display, saver, &saverSize), 0);
    const auto nameBox = WindowOrigin(display, saver) + juce::Point<int>(saverSize.width / 2, saverSize.height - 61);
    for (int attempt = 0; attempt < 4 && editortest::IsListed(finder, m_pid, saver); ++attempt)
    {
        editortest::WaitForFocus(display, saver, 5000);
        editortest::ClickAt(display, nameBox);
        editortest::PressWithControl(display, XK_a);
        editortest::TypeText(display, "single.nam");
        editortest::PressKey(display, XK_Return);
        editortest::PollFor([&] { return !editortest::IsListed(finder, m_pid, saver); }, 5000, 20);
    }
    ASSERT_FALSE(editortest::IsListed(finder, m_pid, saver)) << "Return saves";
    const auto single = downloads.getChildFile("single.nam");
    EXPECT_TRUE(editortest::PollFor([&] { return single.loadFileAsString() == t3ktest::StandInServer::validModel(11); },
                                    kStartLimitMs))
        << downloads.getFullPathName();
    EXPECT_EQ(earlier.loadFileAsString(), "an earlier download") << "the offered name's file stays";

    // "Select all" (on the models' toolbar, 34 pixels above the first row's pills, 718 pixels left of their right
    // end) ticks both rows; "Install selected" (ending where the pills end) downloads both models, and the editor
    // asks about the two.
    const juce::Point<int> selectAll(x + pill.getRight() - 718, y + pill.getY() - 34);
    // Ticked: the box's blue fill around the white tick.
    const auto ticked = [&](const editortest::WindowPicture& picture) {
        return picture.Contains({ selectAll.x - x - 10, selectAll.y - y - 10, 20, 20 }, 0x3B82D6);
    };
    for (int attempt = 0; attempt < 4 && !ticked(editortest::WindowPicture(display, browser)); ++attempt)
    {
        editortest::ClickAt(display, selectAll);
        editortest::WaitForPicture(display, browser, ticked, 5000);
    }
    ASSERT_TRUE(ticked(editortest::WindowPicture(display, browser))) << "Select all ticks";
    const auto plural = "the 2 models can't be installed.  Save the models to files instead?";
    known = windowsNow();
    for (int attempt = 0; attempt < 4 && !askedAbout(plural); ++attempt)
    {
        editortest::ClickAt(display, { x + pill.getRight() - 20, y + pill.getY() - 34 });
        editortest::PollFor([&] { return askedAbout(plural); }, 10000, 20);
    }
    ASSERT_TRUE(askedAbout(plural)) << EditorLog();
    EXPECT_EQ(server.count("GET", "/models/11.nam"), 3);
    EXPECT_EQ(server.count("GET", "/models/12.nam"), 1);

    // "Save to File" (Return) asks for a folder: the chooser opens in the Downloads folder, and its Choose button
    // (bottom right) takes it.
    const auto chooserOpen = [&] { return finder.HasWindow(m_pid, "Choose a folder for the NAM models"); };
    ASSERT_TRUE(answer(editortest::WaitForNewWindow(finder, m_pid, browser, known, kStartLimitMs), XK_Return))
        << "the question is answered";
    ASSERT_TRUE(editortest::PollFor(chooserOpen, kStartLimitMs)) << EditorLog();
    Window chooser = 0;
    for (const auto& window : finder.WindowsOf(m_pid))
        if (window.second == "Choose a folder for the NAM models")
            chooser = window.first;
    ASSERT_TRUE(editortest::WaitUntilPainted(display, chooser));
    XWindowAttributes chooserSize {};
    ASSERT_NE(XGetWindowAttributes(display, chooser, &chooserSize), 0);
    const auto choose =
        WindowOrigin(display, chooser) + juce::Point<int>(chooserSize.width - 50, chooserSize.height - 24);
    const auto saved = [&] { return downloads.findChildFiles(juce::File::findFiles, false).size() == 4; };
    for (int attempt = 0; attempt < 6 && chooserOpen(); ++attempt)
    {
        editortest::ClickAt(display, choose);
        editortest::PollFor([&] { return !chooserOpen(); }, 5000, 20);
    }
    ASSERT_FALSE(chooserOpen()) << "Choose takes the folder";
    ASSERT_TRUE(editortest::PollFor(saved, kStartLimitMs)) << downloads.getFullPathName();
    EXPECT_EQ(earlier.loadFileAsString(), "an earlier download") << "nothing is overwritten";
    // Each file whole: the two models' bytes as the service sent them, in either order.
    const std::set<juce::String> written { downloads.getChildFile("Crunch2.nam").loadFileAsString(),
                                           downloads.getChildFile("Crunch3.nam").loadFileAsString() };
    EXPECT_EQ(written, (std::set<juce::String> { t3ktest::StandInServer::validModel(11),
                                                 t3ktest::StandInServer::validModel(12) }));

    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
