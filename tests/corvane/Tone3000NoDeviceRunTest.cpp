#include "DrivenEditor.h"
#include "Tone3000Way.h"
#include <set>
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

// The browser shows a tone with two models when the player lets go of the Kestrel (Preferences, input port
// "<< none >>"): Install then asks whether to save the model as a file instead, and Cancel saves nothing; asked
// again, "Save to File" asks for a file name and saves the model whole under the name typed; Install selected with
// both models asks about the two, and "Save to File" asks for a folder, which opens in the Downloads folder, where
// both are written whole under new names beside the file already there. The port menu stays open only while the
// editor is the active application: the run has an X server of its own.
TEST_F(DrivenFocusRun, Tone3000WithoutANamDeviceSavesModelsAsFiles)
{
    using namespace tone3000run;
    t3ktest::StandInServer server(10 * 60 * 1000);
    server.grant("access-0", "refresh-0");
    server.serveValidModels(true);
    server.holdModelsPerTone(2);
    const auto downloads = ConfigHome().getParentDirectory().getChildFile("Downloads");
    ASSERT_TRUE(downloads.createDirectory());
    const auto earlier = downloads.getChildFile("Crunch.nam");
    ASSERT_TRUE(earlier.replaceWithText("an earlier download"));
    if (!StartSignedIn(*this, server))
        return;
    ASSERT_EQ(Device({ "online" }), "1");

    // Tools > "TONE3000" (offered while the Kestrel's NAM slots are there); the first row opens its tone page with
    // its two model rows.
    constexpr auto kTone3000 = "2551";
    constexpr auto kPreferences = "1400";
    ActWhenReady({ "command", kTone3000 }, kStartLimitMs);
    ActWhenReady({ "click", "t3k.results.row.0" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("t3k.model.1.install", "showing", "1", kStartLimitMs))
        << "the tone page shows no second model\n"
        << EditorLog();
    EXPECT_EQ(server.count("GET", "/api/v1/models"), 1);
    EXPECT_EQ(driver.Get("t3k.model.2", "exists"), "0") << "the tone has two models";

    // The player brings the editor's window to the front (its part of the screen under the browser takes no clicks
    // before), opens the Preferences (Ctrl+P) and its input port menu: "<< none >>" lets go of the device while the
    // browser stays open. The browser then comes to the front again.
    Act({ "front", "Corvane" });
    Act({ "command", kPreferences });
    ASSERT_TRUE(driver.WaitForValue("prefs.MidiInCheck", "showing", "1", kStartLimitMs))
        << "the Preferences show no open input port\n"
        << EditorLog();
    ActWhenReady({ "click", "prefs.btnMidiIn" }, kStartLimitMs);
    ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "menu" }).values.contains("<< none >>"); }, kStartLimitMs))
        << "no input port menu";
    Act({ "choose", "<< none >>" });
    ASSERT_TRUE(driver.WaitForValue("prefs.MidiInCheck", "visible", "0", kStartLimitMs))
        << "the input port stayed open\n"
        << EditorLog();
    ASSERT_TRUE(WaitForDevice({ "online" }, "0", kStartLimitMs)) << "the device stayed online\n" << EditorLog();
    Act({ "front", "TONE3000" });

    const auto question = [](const juce::String& about) {
        return "No connected device supports NAM models, so " + about;
    };
    // How often the editor has asked the question; it logs each time it asks.
    const auto timesAsked = [&](const juce::String& about) {
        const auto log = EditorLog();
        const auto line = "TONE3000: question Install NAM Model: " + question(about);
        int times = 0;
        for (int at = log.indexOf(line); at >= 0; at = log.indexOf(at + 1, line))
            ++times;
        return times;
    };
    // The question shows in front, its text as the editor asked it, and the answer's button is pressed once.
    const auto answer = [&](const juce::String& about, const juce::String& button) {
        juce::StringArray texts;
        const bool shown = driver.Poll(
            [&] {
                texts = driver.Ask({ "message" }).values;
                return texts.joinIntoString("\n").contains(question(about));
            },
            kStartLimitMs);
        EXPECT_TRUE(shown) << "the question shows: " << texts.joinIntoString(" | ");
        if (shown)
            ActWhenReady({ "press", button }, kStartLimitMs);
        return shown;
    };
    const auto noModalWindow = [&] {
        return driver.Poll([&] { return !driver.Ask({ "buttons" }).ok; }, kStartLimitMs);
    };
    const auto windowShown = [&](const juce::String& title) {
        return driver.Poll([&] { return driver.Ask({ "windows" }).values.contains(title); }, kStartLimitMs);
    };

    // The first row's Install pill: the one model downloads, and the editor asks about it by name; Cancel saves
    // nothing.
    const juce::String singular = "\"Crunch\" can't be installed.  Save the model to a file instead?";
    Act({ "click", "t3k.model.0.install" });
    ASSERT_TRUE(answer(singular, "Cancel")) << EditorLog();
    EXPECT_EQ(timesAsked(singular), 1);
    EXPECT_EQ(server.count("GET", "/models/11.nam"), 1);
    ASSERT_TRUE(noModalWindow()) << "after Cancel a window stays open: "
                                 << driver.Ask({ "message" }).values.joinIntoString(" | ");
    EXPECT_EQ(downloads.findChildFiles(juce::File::findFiles, false).size(), 1) << "Cancel saves nothing";
    EXPECT_FALSE(driver.Ask({ "windows" }).values.contains("Save NAM model")) << "Cancel opens no chooser";

    // Install again, and "Save to File": the "Save NAM model" chooser offers the model as Crunch.nam in the
    // Downloads folder; a new name typed over it in its name box and Save write the model whole under that name,
    // beside the earlier file.
    ActWhenReady({ "click", "t3k.model.0.install" }, kStartLimitMs);
    ASSERT_TRUE(answer(singular, "Save to File")) << EditorLog();
    EXPECT_EQ(timesAsked(singular), 2);
    const juce::String saverTitle = "Save NAM model";
    ASSERT_TRUE(windowShown(saverTitle)) << EditorLog();
    const auto offered = driver.Ask({ "message", saverTitle }).values;
    EXPECT_TRUE(offered.contains("Crunch.nam")) << offered.joinIntoString(" | ");
    EXPECT_TRUE(offered.contains(downloads.getFullPathName())) << offered.joinIntoString(" | ");
    Act({ "fill", "single.nam", saverTitle });
    ASSERT_TRUE(driver.Poll(
        [&] {
            return driver.Ask({ "message", saverTitle }).values.contains("single.nam");
        },
        kStartLimitMs))
        << "the name box takes the new name";
    ActWhenReady({ "press", "Save", saverTitle }, kStartLimitMs);
    const auto single = downloads.getChildFile("single.nam");
    EXPECT_TRUE(
        driver.Poll([&] { return single.loadFileAsString() == t3ktest::StandInServer::validModel(11); }, kStartLimitMs))
        << downloads.getFullPathName();
    EXPECT_FALSE(driver.Ask({ "windows" }).values.contains(saverTitle)) << "Save closes the chooser";
    EXPECT_EQ(earlier.loadFileAsString(), "an earlier download") << "the offered name's file stays";

    // "Select all" on the models' toolbar ticks both rows; "Install selected" downloads both models, and the editor
    // asks about the two.
    ActWhenReady({ "click", "t3k.models.selectAll" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("t3k.model.1.select", "toggle", "1", kStartLimitMs)) << "Select all ticks";
    EXPECT_EQ(driver.Get("t3k.model.0.select", "toggle"), "1");
    const juce::String plural = "the 2 models can't be installed.  Save the models to files instead?";
    Act({ "click", "t3k.models.install" });

    // "Save to File" asks for a folder: the chooser opens in the Downloads folder, and its Open button takes it.
    ASSERT_TRUE(answer(plural, "Save to File")) << EditorLog();
    EXPECT_EQ(server.count("GET", "/models/11.nam"), 3);
    EXPECT_EQ(server.count("GET", "/models/12.nam"), 1);
    const juce::String chooserTitle = "Choose a folder for the NAM models";
    ASSERT_TRUE(windowShown(chooserTitle)) << EditorLog();
    const auto folder = driver.Ask({ "message", chooserTitle }).values;
    EXPECT_TRUE(folder.contains(downloads.getFullPathName())) << folder.joinIntoString(" | ");
    ActWhenReady({ "press", "Open", chooserTitle }, kStartLimitMs);
    const auto saved = [&] { return downloads.findChildFiles(juce::File::findFiles, false).size() == 4; };
    ASSERT_TRUE(driver.Poll(saved, kStartLimitMs)) << downloads.getFullPathName();
    EXPECT_FALSE(driver.Ask({ "windows" }).values.contains(chooserTitle)) << "Open closes the chooser";
    EXPECT_EQ(earlier.loadFileAsString(), "an earlier download") << "nothing is overwritten";
    // Each file whole: the two models' bytes as the service sent them, in either order.
    const std::set<juce::String> written { downloads.getChildFile("Crunch2.nam").loadFileAsString(),
                                           downloads.getChildFile("Crunch3.nam").loadFileAsString() };
    EXPECT_EQ(written, (std::set<juce::String> { t3ktest::StandInServer::validModel(11),
                                                 t3ktest::StandInServer::validModel(12) }));

    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
