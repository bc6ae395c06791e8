#include "DrivenEditor.h"
#include "Tone3000Way.h"
#include "support/t3k/StandInServer.h"
#include "t3kview/ToneColumns.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

namespace tone3000run
{
const juce::String kToneAddress = "https://www.tone3000.example/tones/1";
const juce::String kRigAddress = "https://www.tone3000.example/rig";
// The fill of an Install pill, and of "Install selected" once a model is ticked.
const juce::Colour kInstallFill(0xFF0D1B2E);

standin::Reply JsonReply(const juce::String& body)
{
    standin::Reply reply;
    reply.body = body;
    reply.headers.set("Content-Type", "application/json");
    return reply;
}

// Tone 1 with two tags, a web address and a description of ten lines (taller than the page shows collapsed)
// that starts with an address.
standin::Reply FullTone()
{
    juce::String description = kRigAddress + " shows the rig.\\n\\n";
    for (int line = 1; line <= 8; ++line)
        description << "Line " << line << " of the notes.\\n";
    return JsonReply("{\"id\":1,\"title\":\"Tone 1\",\"gear\":\"amp\",\"format\":\"nam\",\"user\":{\"id\":\""
                     + juce::String(t3ktest::StandInServer::creatorId)
                     + "\",\"username\":\"ana\",\"avatar_url\":null,\"url\":\"https://www.tone3000.example/ana\"},"
                       "\"created_at\":\"2025-03-02T10:15:00.000Z\",\"is_public\":true,"
                       "\"makes\":[{\"id\":3,\"name\":\"Marsh\"}],\"models_count\":3,"
                       "\"tags\":[{\"id\":5,\"name\":\"crunch\"},{\"id\":6,\"name\":\"blues\"}],\"url\":\""
                     + kToneAddress + "\",\"description\":\"" + description + "\"}");
}

// Models 11 and on, named "Take <id>".
standin::Reply TakeModels(int count)
{
    juce::StringArray models;
    for (int id = 11; id < 11 + count; ++id)
        models.add("{\"id\":" + juce::String(id) + ",\"tone_id\":1,\"name\":\"Take " + juce::String(id)
                   + "\",\"model_url\":\"https://files.example/models/" + juce::String(id)
                   + ".nam?sig=a%20b\",\"size\":12,\"calibrated\":true,\"training_epochs\":800,"
                     "\"input_type\":\"standard\",\"esr\":0.0123,\"esr_lite\":0.02}");
    return JsonReply("{\"page\":1,\"page_size\":100,\"total\":" + juce::String(count) + ",\"total_pages\":1,\"data\":["
                     + models.joinIntoString(",") + "]}");
}

const juce::String kLongTitle = "Tone 1, a crunch captured through the whole chain at the edge of break-up, with the "
                                "pedal in front and the room around it";

// Twelve tones, all the search has: one page, so the list ends with them. The first has a title far longer than
// its row shows.
standin::Reply TwelveTones()
{
    juce::StringArray tones;
    for (int id = 1; id <= 12; ++id)
        tones.add("{\"id\":" + juce::String(id) + ",\"title\":\"" + (id == 1 ? kLongTitle : "Tone " + juce::String(id))
                  + "\",\"gear\":\"amp\",\"format\":\"nam\",\"user\":{\"id\":\""
                  + juce::String(t3ktest::StandInServer::creatorId)
                  + "\",\"username\":\"ana\",\"avatar_url\":null},\"created_at\":\"2025-03-02T10:15:00.000Z\","
                    "\"is_public\":true,\"models_count\":1}");
    return JsonReply("{\"page\":1,\"page_size\":25,\"total\":12,\"total_pages\":1,\"data\":["
                     + tones.joinIntoString(",") + "]}");
}

// Reads the CLIPBOARD selection as UTF-8 text, as a pasting program would, over its own connection to the display;
// empty when nobody answers.
juce::String ClipboardText()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return {};
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom property = XInternAtom(display, "CORVANE_PASTE", False);
    XConvertSelection(display, clipboard, utf8, property, window, CurrentTime);
    XFlush(display);
    XEvent event {};
    const bool answered = editortest::PollFor(
        [&] { return XCheckTypedWindowEvent(display, window, SelectionNotify, &event) == True; }, 10000, 20);
    juce::String text;
    if (answered && event.xselection.property != None)
    {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, left = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, property, 0, 1 << 16, True, AnyPropertyType, &type, &format, &items,
                               &left, &data)
                == Success
            && data != nullptr)
        {
            text = juce::String::fromUTF8(reinterpret_cast<const char*>(data), (int) items);
            XFree(data);
        }
    }
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return text;
}

// A component's place on the screen as the driver reads it ("x y w h"); empty when it has none.
juce::Rectangle<int> BoundsOf(driver::DriverClient& driver, const juce::String& id)
{
    const auto parts = juce::StringArray::fromTokens(driver.Get(id, "bounds"), " ", "");
    if (parts.size() != 4)
        return {};
    return { parts[0].getIntValue(), parts[1].getIntValue(), parts[2].getIntValue(), parts[3].getIntValue() };
}
}

// A tone with tags, a long description, a web address and three models: its page shows the tags as chips, and a
// chip searches for its tag. Opened first with sixteen models, the page pins the models toolbar to the top while it
// scrolls past, a row ticks under it, and the toolbar rests in its box again back at the top. The tag's results end
// with "End of results" once scrolled to, and a row's name shows the whole title as its tooltip; text typed in the
// search field stays with the tone searches while the Creators tab shows and searches when back. SHOW MORE unfolds
// the description, whose address opens in the desktop's browser as the view pill opens the tone's page; the share
// pill copies that address to the clipboard and says so; two ticked models go to the emulated Kestrel through
// "Install selected", the slot picker and Save.
TEST_F(DrivenFocusRun, Tone3000TonePageShowsTagsDescriptionAndInstallsSelectedModels)
{
    using namespace tone3000run;
    t3ktest::StandInServer server(10 * 60 * 1000);
    server.grant("access-0", "refresh-0");
    server.serveValidModels(true);
    for (const int models : { 16, 3 })
    {
        server.script("GET", "/api/v1/tones/1", FullTone());
        server.script("GET", "/api/v1/models", TakeModels(models));
    }
    const RecordingOpener opener;
    if (!StartSignedIn(*this, server))
        return;

    // Tools > "TONE3000" lists the stand-in's tones.
    constexpr auto kTone3000 = "2551";
    ActWhenReady({ "command", kTone3000 }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("t3k.results.row.0", "showing", "1", kStartLimitMs)) << EditorLog();

    const auto inSight = [&](const juce::String& id) {
        const auto area = BoundsOf(driver, "t3k.scroll");
        const auto part = BoundsOf(driver, id);
        return !part.isEmpty() && area.contains(part);
    };
    const auto installFilled = [&] {
        return juce::Colour::fromString(driver.Get("t3k.models.install", "fill")) == kInstallFill;
    };
    // The first row opens tone 1: the tone and its models are asked, and the page shows the tone's tags as chips.
    const auto openTone = [&](int opening, int models) {
        Act({ "click", "t3k.results.row.0" });
        EXPECT_TRUE(driver.Poll([&] { return server.count("GET", "/api/v1/models") == opening; }, kStartLimitMs))
            << EditorLog();
        EXPECT_EQ(server.count("GET", "/api/v1/tones/1"), opening);
        return driver.WaitForValue("t3k.tag.0", "showing", "1", kStartLimitMs)
               && driver.WaitForValue("t3k.model." + juce::String(models - 1), "showing", "1", kStartLimitMs);
    };
    ASSERT_TRUE(openTone(1, 16)) << "no tag chips or model rows\n" << EditorLog();
    EXPECT_EQ(driver.Get("t3k.tag.0", "text"), "CRUNCH");
    EXPECT_EQ(driver.Get("t3k.tag.1", "text"), "BLUES");
    EXPECT_EQ(driver.Get("t3k.tag.2", "exists"), "0");

    // Sixteen models make the page far taller than the window. The wheel over the page takes it to its end, past the
    // top of the models box: the box's toolbar stays pinned to the top of the scroll area, over the rows under it.
    EXPECT_EQ(driver.Get("t3k.models.toolbar", "pinned"), "0");
    Act({ "wheel", "t3k.scroll", "100" });
    ASSERT_TRUE(driver.WaitForValue("t3k.models.toolbar", "pinned", "1", kStartLimitMs))
        << "the models toolbar pins to the top";
    const auto area = BoundsOf(driver, "t3k.scroll");
    const auto toolbar = BoundsOf(driver, "t3k.models.toolbar");
    EXPECT_EQ(toolbar.getY(), area.getY()) << "pinned at the scroll area's top";
    // A row ticked under the pinned toolbar: the toolbar's "Install selected (1)" takes the Install fill up there.
    int under = -1;
    for (int row = 0; row < 16 && under < 0; ++row)
    {
        const auto tick = BoundsOf(driver, "t3k.model." + juce::String(row) + ".select");
        under = tick.getY() > toolbar.getBottom() && tick.getBottom() <= area.getBottom() ? row : -1;
    }
    ASSERT_GE(under, 0) << "model rows under the pinned toolbar";
    EXPECT_EQ(driver.Get("t3k.models.install", "text"), "Install selected");
    EXPECT_FALSE(installFilled()) << "nothing ticked, no Install fill";
    Act({ "click", "t3k.model." + juce::String(under) + ".select" });
    ASSERT_TRUE(driver.WaitForValue("t3k.models.install", "text", "Install selected (1)", kStartLimitMs))
        << "the tick counts on the pinned toolbar";
    EXPECT_EQ(driver.Get("t3k.model." + juce::String(under) + ".select", "toggle"), "1");
    EXPECT_TRUE(installFilled()) << driver.Get("t3k.models.install", "fill");
    EXPECT_TRUE(BoundsOf(driver, "t3k.models.toolbar").contains(BoundsOf(driver, "t3k.models.install")));
    EXPECT_EQ(driver.Get("t3k.models.toolbar", "pinned"), "1");

    // The wheel takes the page back to its top: the toolbar unpins and rests in its box above the rows, its pill
    // wider than the rows' Install pills, below the top of the scroll area; the tag chips are in sight again.
    Act({ "wheel", "t3k.scroll", "-100" });
    ASSERT_TRUE(driver.WaitForValue("t3k.models.toolbar", "pinned", "0", kStartLimitMs))
        << "the toolbar unpins back at the top";
    ASSERT_TRUE(driver.Poll([&] { return inSight("t3k.tag.0"); }, kStartLimitMs)) << "the page's top";
    const auto install = BoundsOf(driver, "t3k.models.install");
    EXPECT_GT(install.getY(), BoundsOf(driver, "t3k.scroll").getY() + 57) << "the toolbar rests in its box";
    EXPECT_GT(install.getWidth(), BoundsOf(driver, "t3k.model.0.install").getWidth());

    // A chip searches for its tag and shows the results.
    server.script("GET", "/api/v1/tones/search", TwelveTones());
    Act({ "click", "t3k.tag.0" });
    ASSERT_TRUE(driver.Poll([&] { return SearchesText(server).contains("crunch"); }, kStartLimitMs))
        << SearchesText(server) << EditorLog();
    ASSERT_TRUE(driver.WaitForValue("t3k.results.row.11", "showing", "1", kStartLimitMs)) << "the tag's results";
    EXPECT_EQ(driver.Get("t3k.results.row.12", "exists"), "0");

    // The tag's twelve tones reach below the scroll area. "End of results" shows under the last row once the wheel
    // has brought the list's end into sight, the column header pinned square over the rows; the wheel then takes
    // the list back to its top, where its header rests with its rounded corner.
    EXPECT_FALSE(inSight("t3k.results")) << "the list's end is out of sight";
    EXPECT_EQ(driver.Get("t3k.results.header", "pinned"), "0");
    Act({ "wheel", "t3k.scroll", "100" });
    ASSERT_TRUE(driver.Poll(
        [&] { return BoundsOf(driver, "t3k.results").getBottom() <= BoundsOf(driver, "t3k.scroll").getBottom(); },
        kStartLimitMs))
        << "the wheel brings the list's end into sight";
    EXPECT_EQ(driver.Get("t3k.results", "text"), "End of results");
    EXPECT_EQ(driver.Get("t3k.results.header", "pinned"), "1") << "the header stays over the scrolled rows";
    Act({ "wheel", "t3k.scroll", "-100" });
    ASSERT_TRUE(driver.WaitForValue("t3k.results.header", "pinned", "0", kStartLimitMs))
        << "the wheel takes the list back to its top";
    ASSERT_TRUE(driver.Poll([&] { return inSight("t3k.results.row.0"); }, kStartLimitMs));

    // The mouse resting on a row's name shows the whole title as its tooltip: the first row's, far longer than its
    // two lines, and the second row's "Tone 2"; off the name (over the type column) there is none.
    const auto& name = t3kview::ToneColumns()[t3kview::kNameColumn];
    const auto overName = juce::String(name.textX + 40);
    Act({ "hover", "t3k.results.row.0", overName, "20" });
    EXPECT_TRUE(driver.WaitForValue("t3k.results.row.0", "tooltip", kLongTitle, kStartLimitMs))
        << driver.Get("t3k.results.row.0", "tooltip");
    Act({ "hover", "t3k.results.row.1", overName, "20" });
    EXPECT_TRUE(driver.WaitForValue("t3k.results.row.1", "tooltip", "Tone 2", kStartLimitMs))
        << driver.Get("t3k.results.row.1", "tooltip");
    EXPECT_EQ(driver.Get("t3k.results.row.0", "tooltip"), "") << "the tooltip goes with the mouse";
    const auto& type = t3kview::ToneColumns()[t3kview::kTypeColumn];
    Act({ "hover", "t3k.results.row.1", juce::String(type.textX + 20), "20" });
    EXPECT_TRUE(driver.WaitForValue("t3k.results.row.1", "tooltip", "", kStartLimitMs)) << "none off the name";

    // The search field keeps its text per kind of search: "marsh" typed over the tag in the Tones field stays out of
    // the Creators tab's search, and is back on the Search tab, where Return searches for it.
    Act({ "click", "t3k.search" });
    ASSERT_TRUE(driver.WaitForValue("t3k.search.editor", "focused", "1", kStartLimitMs)) << "the field is edited";
    Act({ "key", "-", "ctrl + A" });
    Act({ "type", "-", "marsh" });
    ASSERT_TRUE(driver.WaitForValue("t3k.search.editor", "text", "marsh", kStartLimitMs))
        << driver.Get("t3k.search.editor", "text");
    EXPECT_EQ(server.count("GET", "/api/v1/users"), 0);
    Act({ "click", "t3k.tab.2" });
    ASSERT_TRUE(driver.Poll([&] { return server.count("GET", "/api/v1/users") == 1; }, kStartLimitMs)) << EditorLog();
    for (const auto& request : server.requests())
        EXPECT_FALSE(request.path == "/api/v1/users" && request.target.contains("marsh")) << request.target;
    EXPECT_EQ(driver.Get("t3k.search.editor", "text"), "") << "the creators' field has its own text";
    Act({ "click", "t3k.tab.0" });
    ASSERT_TRUE(driver.WaitForValue("t3k.search.editor", "text", "marsh", kStartLimitMs)) << "the Search tab again";
    ASSERT_TRUE(driver.WaitForValue("t3k.results.row.0", "showing", "1", kStartLimitMs));
    Act({ "click", "t3k.search" });
    ASSERT_TRUE(driver.WaitForValue("t3k.search.editor", "focused", "1", kStartLimitMs)) << "edited again";
    Act({ "key", "-", "return" });
    ASSERT_TRUE(driver.Poll([&] { return SearchesText(server).contains("query=marsh&"); }, kStartLimitMs))
        << SearchesText(server) << EditorLog();
    // The search empties the list before it asks; its rows show once answered.
    ASSERT_TRUE(driver.WaitForValue("t3k.results.row.0", "showing", "1", kStartLimitMs)) << "the text's results";
    ASSERT_TRUE(openTone(2, 3)) << "the tone again\n" << EditorLog();
    EXPECT_EQ(driver.Get("t3k.model.3", "exists"), "0") << "three models this time";

    // The description starts folded at five lines; SHOW MORE unfolds it to its last line and becomes SHOW LESS.
    const auto described = driver.Get("t3k.description", "text");
    EXPECT_TRUE(described.startsWith(kRigAddress + " shows the rig.")) << described;
    EXPECT_TRUE(described.contains("Line 3 of the notes.")) << described;
    EXPECT_FALSE(described.contains("Line 4 of the notes.")) << "folded: " << described;
    Act({ "click", "t3k.showMore" });
    EXPECT_TRUE(driver.WaitFor(
        "t3k.description", "text", [](const juce::String& text) { return text.contains("Line 8 of the notes."); },
        kStartLimitMs))
        << "SHOW MORE unfolds the description: " << driver.Get("t3k.description", "text");
    EXPECT_EQ(driver.Get("t3k.showMore", "text"), "SHOW LESS");

    // The address at the start of the description and the view pill open in the desktop's browser.
    Act({ "click", "t3k.description", "left", "20", "12" });
    EXPECT_TRUE(driver.Poll([&] { return opener.Opened().contains(kRigAddress); }, kStartLimitMs))
        << opener.Opened().joinIntoString("\n") << EditorLog();
    EXPECT_EQ(driver.Get("t3k.tone.view", "tooltip"), "View on TONE3000");
    Act({ "click", "t3k.tone.view" });
    EXPECT_TRUE(driver.Poll([&] { return opener.Opened().contains(kToneAddress); }, kStartLimitMs))
        << opener.Opened().joinIntoString("\n") << EditorLog();
    EXPECT_EQ(opener.Opened().size(), 2) << opener.Opened().joinIntoString("\n");

    // The share pill ("Copy link") copies the tone's address and says "Link copied" (shown for a moment under the
    // pill, and told to the screen reader); another program pastes the address.
    EXPECT_EQ(driver.Get("t3k.tone.share", "tooltip"), "Copy link");
    EXPECT_FALSE(Announced("TONE3000: status Link copied"));
    Act({ "click", "t3k.tone.share" });
    EXPECT_TRUE(driver.Poll([&] { return Announced("TONE3000: status Link copied"); }, kStartLimitMs))
        << "no \"Link copied\"\n"
        << EditorLog();
    EXPECT_EQ(ClipboardText(), kToneAddress);

    // The wheel brings the three model rows into sight; two ticks turn the toolbar's pill into "Install selected
    // (2)" in the Install fill.
    Act({ "wheel", "t3k.scroll", "100" });
    ASSERT_TRUE(driver.Poll(
        [&] {
            return inSight("t3k.model.0.select") && inSight("t3k.model.2.install") && inSight("t3k.models.install");
        },
        kStartLimitMs))
        << "three model rows in sight";
    Act({ "click", "t3k.model.0.select" });
    Act({ "click", "t3k.model.1.select" });
    ASSERT_TRUE(driver.WaitForValue("t3k.models.install", "text", "Install selected (2)", kStartLimitMs))
        << "two rows ticked: " << driver.Get("t3k.models.install", "text");
    EXPECT_TRUE(installFilled()) << driver.Get("t3k.models.install", "fill");
    EXPECT_EQ(driver.Get("t3k.model.2.select", "toggle"), "0");

    // "Install selected" downloads both and asks for their slots in the picker laid over the browser, which lists
    // the emulated Kestrel's NAM slots; the first slot and Save lead to the overwrite question, and OK writes both
    // to the device.
    Act({ "click", "t3k.models.install" });
    ASSERT_TRUE(driver.Poll([&] { return Announced("TONE3000: slot choice shown"); }, kStartLimitMs)) << EditorLog();
    EXPECT_EQ(server.count("GET", "/models/11.nam"), 1);
    EXPECT_EQ(server.count("GET", "/models/12.nam"), 1);
    EXPECT_EQ(server.count("GET", "/models/13.nam"), 0);
    // The picker takes no choice in the moment after it shows: the clicks on a slot and Save come once it does.
    // A click on the first slot takes a block of two, one a model.
    ActWhenReady({ "click", "picker.list.cell.0" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("picker.list", "selected", "0,1", kStartLimitMs))
        << "the click selected " << driver.Get("picker.list", "selected");
    ActWhenReady({ "click", "picker.btnSave" }, kStartLimitMs);
    ASSERT_TRUE(AnswerMessage("Are you sure you want to overwrite", "OK"));
    ASSERT_TRUE(driver.Poll([&] { return Announced("TONE3000: answered OK"); }, kStartLimitMs)) << EditorLog();
    ASSERT_TRUE(driver.Poll(
        [&] { return Announced("TONE3000: alert Install NAM Model: 2 Captures successfully installed."); }, 60000))
        << EditorLog();
    for (const char* model : { "Stand-In 11", "Stand-In 12" })
        EXPECT_TRUE(EditorLog().contains("TONE3000: progress Writing \"" + juce::String(model) + "\" to NAM slot "))
            << model << "\n"
            << EditorLog();
    EXPECT_TRUE(AnswerMessage("2 Captures successfully installed.", "OK"));
    EXPECT_TRUE(driver.Poll([&] { return !driver.Ask({ "buttons" }).ok; }, kStartLimitMs)) << "the report closes";

    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
