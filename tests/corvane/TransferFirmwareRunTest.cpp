#include "support/StandInSite.h"
#include "ScreenInput.h"
#include "SyntheticFirmware.h"
#include <gtest/gtest.h>

using editortest::EditorRun;

// The maker's feed (a stand-in site) offers firmware 33.03 for the emulated Kestrel at 33.02: Pakrun shows the
// notice; its click opens "NEW FIRMWARE AVAILABLE", Return downloads the firmware onto the send page, Begin sends it and the
// emulated Kestrel acknowledges the whole upload, which the tool tells as complete.
TEST_F(EditorRun, TransferToolInstallsOfferedFirmware)
{
    standin::Server site({}, 600000);
    site.script("GET", "/rss/firmware/firmware.xml",
                { 200,
                  "<firmware><PRODUCT modelID='16' name='Kestrel'><VERSION major='33' revision='3' "
                  "compatibility='yes'><FIRMWARE url='"
                      + site.baseUrl() + "/fw/kestrel-33.03.syx'/></VERSION></PRODUCT></firmware>",
                  {},
                  0 });
    site.script("GET", "/fw/kestrel-33.03.syx", { 200, {}, {}, 0, true, -1, -1, 0, editortest::SyntheticFirmware() });
    juce::StringPairArray seed;
    seed.set("UPDATE_SITE_URL", site.baseUrl());
    seed.set("CHECK_FOR_UPDATE", "0");
    if (!StartForInput(seed))
        return;
    ASSERT_TRUE(WaitForConnected()) << EditorLog();
    const auto windowTitled = [&](const juce::String& title) -> Window {
        for (const auto& window : finder.WindowsOf(m_pid))
            if (window.second == title)
                return window.first;
        return 0;
    };
    bool opened = false;
    for (int attempt = 0; attempt < 4 && !opened; ++attempt)
    {
        ASSERT_TRUE(editortest::WaitForFocus(display, main));
        editortest::PressKey(display, XK_F10);
        opened = editortest::PollFor([&] { return windowTitled("Pakrun") != 0; }, 5000, 20);
    }
    ASSERT_TRUE(opened) << EditorLog();
    const auto tool = windowTitled("Pakrun");
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Pakrun: firmware offer 33.03"); }, 30000, 50))
        << EditorLog();
    EXPECT_EQ(site.count("GET", "/rss/firmware/firmware.xml"), 1);
    ASSERT_TRUE(editortest::WaitUntilPainted(display, tool));
    XWindowAttributes attributes {};
    ASSERT_NE(XGetWindowAttributes(display, tool, &attributes), 0);
    const int border = (attributes.width - 850) / 2;
    const auto origin = WindowOrigin(display, tool) + juce::Point<int>(border, attributes.height - 538 - border);

    // The notice (24, 330, 180 x 56 of the tool's content) opens the offer panel.
    bool panel = false;
    for (int attempt = 0; attempt < 4 && !panel; ++attempt)
    {
        editortest::ClickAt(display, origin + juce::Point<int>(114, 358));
        panel = editortest::PollFor([&] { return Announced("Pakrun: panel NEW FIRMWARE AVAILABLE"); }, 5000, 20);
    }
    ASSERT_TRUE(panel) << EditorLog();
    // Return is the panel's Download; pressed again only while the download has not started.
    bool downloading = false;
    for (int attempt = 0; attempt < 4 && !downloading; ++attempt)
    {
        ASSERT_TRUE(editortest::WaitForFocus(display, tool));
        editortest::PressKey(display, XK_Return);
        downloading = editortest::PollFor([&] { return Announced("Pakrun: downloading firmware 33.03"); }, 5000, 20);
    }
    ASSERT_TRUE(downloading) << EditorLog();
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Pakrun: firmware downloaded 33.03"); }, 30000, 50))
        << EditorLog();
    EXPECT_TRUE(Announced("Pakrun: send page shown")) << EditorLog();
    EXPECT_EQ(site.count("GET", "/fw/kestrel-33.03.syx"), 1);

    // Begin (289, 388) sends it.
    bool sent = false;
    for (int attempt = 0; attempt < 4 && !sent; ++attempt)
    {
        ASSERT_TRUE(editortest::WaitForFocus(display, tool));
        editortest::ClickAt(display, origin + juce::Point<int>(339, 401));
        sent = editortest::PollFor([&] { return EditorLog().contains("Pakrun: sending Kestrel firmware"); }, 5000, 20);
    }
    ASSERT_TRUE(sent) << EditorLog();
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Pakrun: notice TRANSFER COMPLETE"); }, 120000, 50))
        << EditorLog();

    bool closed = false;
    for (int attempt = 0; attempt < 6 && !closed; ++attempt)
    {
        ASSERT_TRUE(editortest::WaitForFocus(display, tool));
        editortest::PressKey(display, attempt % 2 == 0 ? XK_Return : XK_Escape);
        editortest::PressKey(display, XK_Escape);
        closed = editortest::PollFor([&] { return windowTitled("Pakrun") == 0; }, 5000, 20);
    }
    ASSERT_TRUE(closed) << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
