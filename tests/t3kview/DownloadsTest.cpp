/*
 * Drives model downloads from the request to what the host, the user or the disk gets, first on
 * the plain helpers and then on a whole view. The fixture gives a signed-in view a local server,
 * scripted prompts and a recording host. A test asks the view for models, pumps the message loop
 * until the run is idle, then reads the recorder, the prompts and the folder. Answers come in
 * through the message loop, so what depends on one is checked after a pump, while the progress
 * panel can be checked straight after the call. The last tests cover the guidance card that comes
 * before an audition, and its texts.
 */
#include "support/TempFolder.h"
#include "support/t3k/FakeBrowser.h"
#include "support/t3k/Pump.h"
#include "support/t3k/StandInServer.h"
#include "t3kview/DownloadPanel.h"
#include "t3kview/GuidancePanel.h"
#include "t3kview/ModelFiles.h"
#include "t3kview/Tone3000View.h"
#include <gtest/gtest.h>

namespace downloadstest
{
using t3ktest::pumpUntil;
using t3ktest::StandInServer;

// Answer takes the index of the request, so replies may come in any order. Here C, B and A answer
// in turn: after two of them one remains and Answer has returned false both times, and the third
// call returns true, which marks the end of the run. The errors stand in order of arrival, C
// before A.
TEST(DownloadBatch, AnswersInAnyOrderKeepRequestOrderAndFailureOrder)
{
    t3kview::DownloadBatch batch(juce::StringArray("A", "B", "C"));
    const juce::MemoryBlock bytes("nam", 3);
    const juce::MemoryBlock empty;
    EXPECT_FALSE(batch.Answer(2, nullptr, "Download failed (HTTP 403)"));
    EXPECT_FALSE(batch.Answer(1, &bytes, {}));
    EXPECT_EQ(batch.remaining, 1);
    // A block of zero bytes counts as a failure even though no error text came with it; the batch
    // words the reason itself. A null block, as for C above, is a failure with the reason passed
    // in.
    EXPECT_TRUE(batch.Answer(0, &empty, {}));
    EXPECT_EQ(batch.errors, juce::StringArray("\"C\": Download failed (HTTP 403)", "\"A\": the file is empty"));
    EXPECT_EQ(batch.ArrivedNames(), juce::StringArray("B"));
    ASSERT_EQ(batch.ArrivedData().size(), 1);
    EXPECT_EQ(batch.ArrivedData()[0], bytes);
}

// Characters that a file name may not hold are dropped rather than replaced, and the ends are
// trimmed: " JCM: 800/lead " loses the colon, the slash and the outer spaces and becomes "JCM
// 800lead". Where nothing usable is left, as with ":/" or "..", the name falls back to "model", so
// the result has a stem and does not start with a dot.
TEST(DownloadBatch, ModelFileNamesAreLegalTrimmedAndNeverHidden)
{
    const struct
    {
        const char* name;
        const char* file;
    } cases[] = {
        { "Crunch", "Crunch.nam" }, { " JCM: 800/lead ", "JCM 800lead.nam" },
        { "", "model.nam" },        { ":/", "model.nam" },
        { "..", "model.nam" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(t3kview::ModelFileName(c.name), c.file) << c.name;
    EXPECT_EQ(t3kview::DownloadStatusText(0, 1, "Crunch"), "Downloading \"Crunch\" from TONE3000...");
    // With more than one model the text counts instead of naming, so "Crunch" does not appear in
    // it.
    EXPECT_EQ(t3kview::DownloadStatusText(2, 3, "Crunch"),
              "Downloading 3 captures from TONE3000...\n2 of 3 downloaded");
}

// Empty data is refused before the target is touched: the call returns false and the file still
// holds "old". Opening the target for writing first would lose the user's file.
TEST(DownloadBatch, WritingNeverDeletes)
{
    testsupport::TempFolder folder;
    const auto file = folder.child("Kept.nam");
    ASSERT_TRUE(file.replaceWithText("old"));
    EXPECT_FALSE(t3kview::WriteModelFile(file, {}));
    EXPECT_EQ(file.loadFileAsString(), "old");
}

// Stands in for the host and keeps what the view hands over, copied so that it can be read after
// the callback has returned. Install batches and auditions are kept apart, so a test can tell
// which route a model took.
struct Recorder : Tone3000View::Listener
{
    struct Install
    {
        juce::StringArray names;
        juce::Array<juce::MemoryBlock> data;
    };
    std::vector<Install> installs;
    std::vector<std::pair<juce::String, juce::MemoryBlock>> auditions;
    // Becomes the answer of OnInstallModels. False tells the view that the host did not take the
    // models, and the view then offers to save them to disk.
    bool takesModels = true;

    void OnViewClosed(Tone3000View&) override {}
    bool OnInstallModels(Tone3000View&, const juce::StringArray& names,
                         const juce::Array<juce::MemoryBlock>& data) override
    {
        installs.push_back({ names, data });
        return takesModels;
    }
    void OnAuditionModel(Tone3000View&, const juce::String& name, const juce::MemoryBlock& data) override
    {
        auditions.emplace_back(name, data);
    }
};

// A signed-in view against the stand-in with a recording host and scripted prompts.
struct Downloads : ::testing::Test
{
    StandInServer server;
    app::MemorySecretStore store;
    t3ktest::FakeBrowser browser;
    app::ScriptedUiPrompts prompts;
    Recorder host;
    std::unique_ptr<Tone3000View> view;
    testsupport::TempFolder folder;

    // Stores the same token pair that the server has been told to accept, with an expiry one hour
    // ahead (3600000 ms), so the view starts out signed in and no test has to go through a login.
    void SetUp() override
    {
        server.grant("access-0", "refresh-0");
        store.Save("Quillon/TONE3000", "oauth-tokens",
                   "{\"access_token\":\"access-0\",\"refresh_token\":\"refresh-0\",\"expires_at\":"
                       + juce::String(juce::Time::currentTimeMillis() + 3600000) + "}");
        Tone3000View::Links links;
        links.service.baseUrl = server.baseUrl();
        links.service.clientId = StandInServer::clientId;
        // The view gets plain pointers to the fixture's members, so it has to go before they do.
        links.store = &store;
        links.launcher = &browser;
        links.prompts = &prompts;
        view = std::make_unique<Tone3000View>("Corvane", links);
        view->listener = &host;
    }

    void TearDown() override
    {
        // The view goes first, while the browser, the store and the prompts it points to are still
        // there; only then is the browser joined.
        view.reset();
        browser.join();
    }

    // A model whose file the stand-in serves at /models/<id>.nam: the body given, or its built-in bytes.
    t3k::Model model(const juce::String& name, int id, const standin::Reply* reply = nullptr)
    {
        // The reply is scripted before the model is handed out, so it is in place by the time a
        // download can ask for it. The id alone picks the path: two models with the same id share
        // one file whatever their names.
        if (reply != nullptr)
            server.script("GET", "/models/" + juce::String(id) + ".nam", *reply);
        t3k::Model m;
        m.name = name;
        m.model_url = server.baseUrl() + "/models/" + juce::String(id) + ".nam";
        return m;
    }

    bool idle() { return !view->GetDownloads().IsDownloading(); }
    // The list also holds the titles of file choosers, so this is the message of the last prompt
    // of either kind, or an empty string when there was none.
    juce::String lastAlert() { return prompts.shown.empty() ? juce::String() : prompts.shown.back().message; }
};

// Failures do not stop the run. The three answers are gathered first, then the host gets one call
// with the model that arrived and the user gets one alert with a line for each that did not.
TEST_F(Downloads, ThreeModelsTwoFailingGiveOneAlertAndTheHostTheOneThatArrived)
{
    const standin::Reply refused { 403, "{}", {}, 0 };
    const standin::Reply empty { 200, "", {}, 0 };
    view->GetDownloads().InstallModels({ model("Clean", 1, &refused), model("Crunch", 2), model("Lead", 3, &empty) });
    ASSERT_NE(view->GetDownloads().GetDownloadPanel(), nullptr);
    EXPECT_EQ(view->GetDownloads().GetDownloadPanel()->statusText,
              "Downloading 3 captures from TONE3000...\n0 of 3 downloaded");
    EXPECT_EQ(view->GetDownloads().GetDownloadPanel()->progress, 0.0);
    // Called by hand to fix the count at 2 of 3, since the real answers arrive at moments the test
    // does not control. The progress is the plain fraction, 2 / 3.
    view->GetDownloads().ShowDownloadProgress(2, 3, "Clean");
    EXPECT_EQ(view->GetDownloads().GetDownloadPanel()->statusText,
              "Downloading 3 captures from TONE3000...\n2 of 3 downloaded");
    EXPECT_DOUBLE_EQ(view->GetDownloads().GetDownloadPanel()->progress, 2.0 / 3.0);
    ASSERT_TRUE(pumpUntil([&] { return idle(); }));
    EXPECT_EQ(view->GetDownloads().GetDownloadPanel(), nullptr) << "the last answer removes the panel";

    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Corvane");
    const auto lines = juce::StringArray::fromLines(prompts.shown[0].message);
    // One heading and two failures. The failure lines follow the order of arrival, which can
    // differ between runs, so they are looked up by content and not by position.
    ASSERT_EQ(lines.size(), 3) << prompts.shown[0].message;
    EXPECT_EQ(lines[0], "Could not download from TONE3000:");
    EXPECT_TRUE(lines.contains("\"Lead\": the file is empty"));
    EXPECT_TRUE(lines.joinIntoString("|").contains("\"Clean\": Download failed (HTTP 403)"));
    ASSERT_EQ(host.installs.size(), 1u);
    EXPECT_EQ(host.installs[0].names, juce::StringArray("Crunch"));
    EXPECT_EQ(host.installs[0].data[0].toString(), "NAM-MODEL-BYTES");
}

TEST_F(Downloads, OneModelIsNamedAndBusyAndAnEmptyAuditionReachesNobody)
{
    const standin::Reply empty { 200, "", {}, 0 };
    view->GetDownloads().DownloadAudition(model("Lead", 3, &empty));
    ASSERT_NE(view->GetDownloads().GetDownloadPanel(), nullptr);
    EXPECT_EQ(view->GetDownloads().GetDownloadPanel()->statusText, "Downloading \"Lead\" from TONE3000...");
    // A single download has no count to show, so the progress is negative, which a JUCE progress
    // bar draws as busy rather than as a share. Several models start at 0.0 instead.
    EXPECT_LT(view->GetDownloads().GetDownloadPanel()->progress, 0.0);
    view->GetDownloads().InstallModels({ model("Other", 4) }); // ignored while one runs
    ASSERT_TRUE(pumpUntil([&] { return idle(); }));
    EXPECT_EQ(lastAlert(), "Could not download from TONE3000:\n\"Lead\": the file is empty");
    EXPECT_TRUE(host.auditions.empty());
    EXPECT_TRUE(host.installs.empty());

    view->GetDownloads().DownloadAudition(model("Crunch", 2));
    ASSERT_TRUE(pumpUntil([&] { return host.auditions.size() == 1; }));
    EXPECT_EQ(host.auditions[0].first, "Crunch");
    EXPECT_EQ(host.auditions[0].second.toString(), "NAM-MODEL-BYTES");
    // Checked last, after a second download has run to its end: had the ignored install been
    // queued rather than dropped, its request would have been counted by now.
    EXPECT_EQ(server.count("GET", "/models/4.nam"), 0);
}

// A download that breaks off and server errors (the service's reason shown when it gives one): each is one failed line naming the model, and nothing reaches
// the host.
TEST_F(Downloads, ABrokenDownloadIsReportedAndReachesNobody)
{
    // The repeated text is 16 characters long, so 64 of them make 1024 bytes, and the connection
    // closes after the first 100.
    standin::Reply cut { 200, juce::String::repeatedString("NAM-MODEL-BYTES ", 64), {}, 0 };
    cut.closeAfterBytes = 100;
    const standin::Reply failing { 500, "{\"message\":\"Storage unavailable\"}", {}, 0 };
    const standin::Reply refused { 403, "{\"error\":\"This tone is private.\"}", {}, 0 };
    const struct
    {
        const char* what;
        const standin::Reply* reply;
        const char* line;
    } cases[] = {
        { "cut off after 100 of 1024 bytes", &cut, "\"Lead\": The reply from 127.0.0.1 was cut off." },
        { "a 500", &failing, "\"Lead\": Download failed (HTTP 500)" },
        { "a 403 with the service's reason", &refused, "\"Lead\": Download failed (HTTP 403): This tone is private." },
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.what);
        // Emptied for each row, so that lastAlert cannot return the alert of the row before.
        prompts.shown.clear();
        view->GetDownloads().DownloadAudition(model("Lead", 5, row.reply));
        ASSERT_TRUE(pumpUntil([&] { return idle(); }));
        EXPECT_EQ(view->GetDownloads().GetDownloadPanel(), nullptr);
        const auto lines = juce::StringArray::fromLines(lastAlert());
        ASSERT_EQ(lines.size(), 2) << lastAlert();
        EXPECT_EQ(lines[0], "Could not download from TONE3000:");
        // Matched as a prefix: the expected text has to begin the line, and more may follow it.
        EXPECT_TRUE(lines[1].startsWith(row.line)) << lines[1];
        EXPECT_TRUE(host.auditions.empty());
    }
}

// Both ways of cancelling have to remove the panel and free the view within the call itself, with
// no pump between, so that the next install is accepted at once. The late answer of the cancelled
// run must then not be taken for an answer of the new one.
TEST_F(Downloads, CancelByButtonOrEscapeDropsTheRunAtOnce)
{
    view->setVisible(true);
    for (const bool byEscape : { false, true })
    {
        host.installs.clear();
        // The slow reply keeps the run open until it is cancelled below.
        const standin::Reply slow { 200, "SLOW", {}, 300 };
        view->GetDownloads().InstallModels({ model("Slow", 5, &slow) });
        ASSERT_NE(view->GetDownloads().GetDownloadPanel(), nullptr);
        if (byEscape)
            EXPECT_TRUE(view->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
        else
            view->GetDownloads().GetDownloadPanel()->GetCancelButton().onClick();
        EXPECT_EQ(view->GetDownloads().GetDownloadPanel(), nullptr);
        EXPECT_FALSE(view->GetDownloads().IsDownloading());

        view->GetDownloads().InstallModels({ model("Crunch", 2) });
        EXPECT_NE(view->GetDownloads().GetDownloadPanel(), nullptr) << "a new install starts right away";
        // The server's count adds up over both passes of the loop, so the slow file has been asked
        // for once in the first pass and twice after the second.
        ASSERT_TRUE(pumpUntil([&] { return idle() && server.count("GET", "/models/5.nam") == (byEscape ? 2 : 1); }));
        // The cancelled run's answer comes in too, and reaches nothing.
        ASSERT_TRUE(t3ktest::pumpUntil([&] { return !view->IsAsking(); }));
        // Lets messages that are already queued run, so an answer that wrongly reached the host
        // would show in the counts below.
        ASSERT_TRUE(t3ktest::pumpPosted());
        ASSERT_EQ(host.installs.size(), 1u);
        EXPECT_EQ(host.installs[0].names, juce::StringArray("Crunch"));
    }
    EXPECT_TRUE(view->isVisible()) << "Escape cancelled the download rather than closing the view";
}

// The guidance card is the topmost thing: Escape closes it first and leaves a running download alone; the next
// Escape cancels the download.
TEST_F(Downloads, EscapeClosesTheGuidanceCardBeforeItCancelsADownload)
{
    view->setVisible(true);
    // Mode 0 shows the card every time, so it is sure to come up here. The install below does not
    // pass through the card and can start while it is open.
    view->GetGuidance().guidanceMode = 0;
    view->GetGuidance().ShowAuditionGuidance(model("Crunch", 2));
    ASSERT_NE(view->GetGuidance().GetGuidancePanel(), nullptr);
    const standin::Reply slow { 200, "SLOW", {}, 300 };
    view->GetDownloads().InstallModels({ model("Slow", 5, &slow) });
    ASSERT_TRUE(view->GetDownloads().IsDownloading());

    EXPECT_TRUE(view->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_EQ(view->GetGuidance().GetGuidancePanel(), nullptr);
    EXPECT_TRUE(view->GetDownloads().IsDownloading()) << "the card went first";
    EXPECT_TRUE(view->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_FALSE(view->GetDownloads().IsDownloading());
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(host.auditions.empty()) << "closing the card auditions nothing";
}

// When the host returns false, one model goes through a save dialog and several go through a
// folder chooser. The four parts share one folder and one prompt script, so their order matters:
// later parts rely on the files and counts left by earlier ones.
TEST_F(Downloads, SavedWhenTheHostTakesNoModels)
{
    host.takesModels = false;
    const auto one = folder.child("Chosen.nam");
    const auto blocked = folder.child("a-file");
    // A plain file that is later given as the chosen folder. Nothing can be created inside it, so
    // saving has to fail.
    ASSERT_TRUE(blocked.replaceWithText("x"));
    ASSERT_TRUE(folder.child("Crunch.nam").replaceWithText("kept"));
    const standin::Reply first { 200, "FIRST", {}, 0 };
    const standin::Reply second { 200, "SECOND", {}, 0 };

    // One model: to the chosen file, byte for byte.
    prompts.fileAnswers.push_back(one);
    view->GetDownloads().InstallModels({ model("A: lead", 2) });
    // Waits for the file and not for idle, because the dialog's answer and the write come after
    // the download itself.
    ASSERT_TRUE(pumpUntil([&] { return one.existsAsFile(); }));
    EXPECT_EQ(one.loadFileAsString(), "NAM-MODEL-BYTES");
    EXPECT_EQ(prompts.chooserModes.back(), app::UiPrompts::ChooserMode::SaveFile);
    EXPECT_EQ(prompts.shown.back().title, "Save NAM model");

    // Two named alike into a folder holding that name: numbered, nothing overwritten.
    prompts.fileAnswers.push_back(folder.get());
    view->GetDownloads().InstallModels({ model("Crunch", 6, &first), model("Crunch", 7, &second) });
    // Crunch.nam is taken, so the first model becomes Crunch2 and the second, finding that taken
    // as well, Crunch3. Waiting for the last name means the whole batch has been placed.
    ASSERT_TRUE(pumpUntil([&] { return folder.child("Crunch3.nam").existsAsFile(); }));
    EXPECT_EQ(prompts.chooserModes.back(), app::UiPrompts::ChooserMode::ChooseFolder);
    EXPECT_EQ(folder.child("Crunch.nam").loadFileAsString(), "kept");
    EXPECT_EQ(folder.child("Crunch2.nam").loadFileAsString(), "FIRST");
    EXPECT_EQ(folder.child("Crunch3.nam").loadFileAsString(), "SECOND");

    // Cancelled: nothing written; an unwritable place: the message.
    const auto filesBefore = folder.get().getNumberOfChildFiles(juce::File::findFiles);
    // No file answer is queued, so the chooser comes back without a folder.
    view->GetDownloads().InstallModels({ model("Crunch", 2), model("Lead", 2) });
    ASSERT_TRUE(
        pumpUntil([&] { return idle() && prompts.shown.back().title == "Choose a folder for the NAM models"; }));
    ASSERT_TRUE(t3ktest::pumpPosted()) << "the chooser's answer, no folder";
    EXPECT_EQ(folder.get().getNumberOfChildFiles(juce::File::findFiles), filesBefore);

    prompts.fileAnswers.push_back(blocked);
    const auto alerts = prompts.shown.size();
    view->GetDownloads().InstallModels({ model("Crunch", 2), model("Lead", 2) });
    // Two prompts are added by this run: the folder chooser and then the message that saving
    // failed.
    ASSERT_TRUE(pumpUntil([&] { return prompts.shown.size() == alerts + 2; }));
    EXPECT_EQ(lastAlert(), "Could not save the NAM models to " + blocked.getFullPathName());
    EXPECT_EQ(host.installs.size(), 4u) << "the host was asked first every time";
}
}

namespace downloadstest
{
// The guidance card before auditions: which choice it shows, what Audition and Cancel store and download.
TEST_F(Downloads, GuidanceCardShowsByItsModeAndStoresOnlyAConfirmedChange)
{
    const struct
    {
        int mode;
        int choose; // -1: leave the choice as shown
        bool audition;
        // The choice marked when the card opens; -1 means that no card is expected.
        int shownChoice;
        std::vector<int> stored;
        bool downloads;
        bool cardNextTime;
    } cases[] = {
        { 1, -1, true, 1, {}, true, false }, { 1, 0, true, 1, { 0 }, true, true }, { 1, 2, false, 1, {}, false, true },
        { 0, -1, true, 0, {}, true, true },  { 2, -1, true, -1, {}, true, false },
    };
    for (const auto& c : cases)
    {
        // Run by hand on top of the framework's own call, and paired with the TearDown that ends
        // the row. Only the view is new; the server, the store and the prompts carry over.
        SetUp(); // a fresh view: the card shows once per run of the view
        view->GetGuidance().guidanceMode = c.mode;
        std::vector<int> stored;
        view->GetGuidance().onGuidanceModeChanged = [&](int mode) { stored.push_back(mode); };
        view->GetGuidance().ShowAuditionGuidance(model("Crunch", 2));
        auto* card = view->GetGuidance().GetGuidancePanel();
        ASSERT_EQ(card != nullptr, c.shownChoice >= 0) << c.mode;
        if (card != nullptr)
        {
            EXPECT_EQ(card->ChosenMode(), c.shownChoice);
            EXPECT_TRUE(card->GetChoice(c.shownChoice).getToggleState());
            EXPECT_FALSE(view->GetDownloads().IsDownloading());
            if (c.choose >= 0)
                card->GetChoice(c.choose).triggerClick();
            // A triggered click is delivered through the message loop, so the choice has to be
            // awaited before a button is pressed. Pressing one removes the card, and the pointer
            // must not be used after that.
            pumpUntil([&] { return card->ChosenMode() == (c.choose >= 0 ? c.choose : c.shownChoice); }, 2000);
            (c.audition ? card->GetAuditionButton() : card->GetCancelButton()).onClick();
            EXPECT_EQ(view->GetGuidance().GetGuidancePanel(), nullptr);
        }
        EXPECT_EQ(stored, c.stored) << c.mode << " " << c.choose;
        EXPECT_EQ(view->GetDownloads().IsDownloading(), c.downloads);
        ASSERT_TRUE(pumpUntil([&] { return idle(); }));
        // The second request on the same view shows whether the first one used up the card for
        // this session.
        view->GetGuidance().ShowAuditionGuidance(model("Crunch", 2));
        EXPECT_EQ(view->GetGuidance().GetGuidancePanel() != nullptr, c.cardNextTime) << c.mode << " " << c.choose;
        // Closes the card if it came up, and the next call drops a download that started without
        // one, so the row leaves nothing running.
        view->GetGuidance().FinishGuidance(false);
        view->GetDownloads().CancelDownload();
        TearDown();
    }
}

// The <b> and </b> marks switch the bold style and are taken out of the text. A mark left open
// runs to the end, and a lone ">" is ordinary text, as in "1 > 0 ".
TEST(GuidanceText, BoldMarksMakeRunsAndAStrayMarkStays)
{
    const struct
    {
        const char* text;
        std::vector<std::pair<const char*, bool>> runs;
    } cases[] = {
        { "plain", { { "plain", false } } },
        { "For <b>Install</b> it", { { "For ", false }, { "Install", true }, { " it", false } } },
        { "a <b>bold to the end", { { "a ", false }, { "bold to the end", true } } },
        { "1 > 0 <b>x>y", { { "1 > 0 ", false }, { "x>y", true } } },
    };
    for (const auto& c : cases)
    {
        juce::TextLayout layout;
        t3kview::LayoutRichText(layout, c.text);
        // The expected text without its marks. A run in the layout carries only a character range,
        // so this string is what turns the range back into words.
        juce::String joined;
        for (const auto& run : c.runs)
            joined << run.first;
        std::vector<std::pair<juce::String, bool>> runs;
        for (auto& line : layout)
            for (auto* run : line.runs)
            {
                const bool bold = run->font.isBold();
                EXPECT_EQ(run->colour, juce::Colour(bold ? 0xFFF2F2F2 : 0xFFBDBDBD));
                const auto piece = joined.substring(run->stringRange.getStart(), run->stringRange.getEnd());
                // The layout may split one stretch of text into several runs, so neighbours of
                // equal weight are joined before they are compared.
                if (!runs.empty() && runs.back().second == bold)
                    runs.back().first << piece;
                else
                    runs.emplace_back(piece, bold);
            }
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (size_t i = 0; i < runs.size(); ++i)
        {
            EXPECT_EQ(runs[i].first, c.runs[i].first) << c.text;
            EXPECT_EQ(runs[i].second, c.runs[i].second) << c.text;
        }
    }
    EXPECT_EQ(t3kview::GuidanceChoiceLabel(0), "Every time");
    // A mode outside the known ones gets the once per session label, and a stored text that is
    // empty reads as mode 1, so missing or odd settings still give a usable choice.
    EXPECT_EQ(t3kview::GuidanceChoiceLabel(7), "Once per session");
    EXPECT_EQ(t3kview::GuidanceModeFromText(t3kview::GuidanceModeText(2)), 2);
    EXPECT_EQ(t3kview::GuidanceModeFromText(""), 1);
}
}
