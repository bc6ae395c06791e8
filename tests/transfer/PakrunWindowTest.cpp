#include "app/Launcher.h"
#include "support/TempFolder.h"
#include "transfer/PakrunButtonBuilder.h"
#include "transfer/PakrunDialog.h"
#include "transfer/PakrunLookAndFeel.h"
#include "transfer/PakrunSettings.h"
#include "transfer/TransferSkin.h"
#include "transfer/pkSheet.h"
#include <gtest/gtest.h>

using namespace transfer;

TEST(PakrunLookAndFeel, ScaledFontSizes)
{
    struct Case
    {
        float design;
        float height;
    };
    for (const auto& c : { Case { 10, 11.7f }, Case { 12, 14.1f }, Case { 13, 15.2f }, Case { 14, 16.4f } })
        EXPECT_FLOAT_EQ(PakrunLookAndFeel::ScaledHeight(c.design), c.height) << c.design;
    skin::SkinManager skin;
    ASSERT_TRUE(LoadTransferSkin(skin).wasOk());
    PakrunLookAndFeel look(&skin);
    look.LoadSkin();
    EXPECT_FLOAT_EQ(look.GetScaledFont(PakrunLookAndFeel::kMediumWeight, 13).getHeight(), 15.2f);
    EXPECT_NE(look.GetScaledFont(PakrunLookAndFeel::kMediumWeight, 13).getTypefaceName(),
              juce::Font::getDefaultSansSerifFontName());
}

TEST(PakrunButtonBuilder, ComponentWrapsTheFace)
{
    juce::XmlElement widget("Widget");
    widget.setAttribute("bounds", "291,74,118,26");
    widget.setAttribute("text", "Begin");
    widget.setAttribute("toggleType", "Basic");
    const auto button = BuildPakrunButtonFromWidget(nullptr, &widget);
    EXPECT_EQ(button->getBounds(), juce::Rectangle<int>(288, 71, 124, 32));
    EXPECT_TRUE(button->getClickingTogglesState());
    EXPECT_FALSE(BuildPakrunButtonFromWidget(nullptr, nullptr)->getClickingTogglesState());
}

namespace
{
class PakrunWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadTransferSkin(skin).wasOk());
        look.LoadSkin();
        PakrunLinks links;
        links.skin = &skin;
        links.look = &look;
        links.applicationData = folder.get();
        dialog = std::make_unique<PakrunDialog>(links);
    }

    testsupport::TempFolder folder;
    skin::SkinManager skin;
    PakrunLookAndFeel look { &skin };
    std::unique_ptr<PakrunDialog> dialog;
};
}

// Every widget of our skin exists where the skin puts it, and the window is the sheets' host while it lives.
TEST_F(PakrunWindow, WidgetsSitAtTheirSkinBounds)
{
    EXPECT_EQ(dialog->getWidth(), 850);
    EXPECT_EQ(dialog->getHeight(), 538);
    EXPECT_EQ(GetSheetHost(), dialog.get());
    const auto* section = skin.FindSection("PakrunDialog");
    ASSERT_NE(section, nullptr);
    int checked = 0;
    for (const auto* widget : section->getChildWithTagNameIterator("Widget"))
    {
        const auto name = widget->getStringAttribute("name");
        if (name == "background" || name == "btnCopyright")
            continue;
        auto* component = dialog->FindWidget(name);
        ASSERT_NE(component, nullptr) << name;
        juce::StringArray parts;
        parts.addTokens(widget->getStringAttribute("bounds"), ",", "");
        juce::Rectangle<int> face(parts[0].getIntValue(), parts[1].getIntValue(), parts[2].getIntValue(),
                                  parts[3].getIntValue());
        const auto expected = widget->getStringAttribute("type") == "button" ? face.expanded(3) : face;
        EXPECT_EQ(component->getBounds(), expected) << name;
        ++checked;
    }
    EXPECT_GT(checked, 30);
    // Nothing of the tool's own update shows.
    EXPECT_FALSE(dialog->FindWidget("btnCheckUpdate")->isVisible());
    dialog.reset();
    EXPECT_EQ(GetSheetHost(), nullptr);
}

// The release-notes link follows the version line of the footer, at its measured width.
TEST_F(PakrunWindow, FooterLinkFollowsTheVersionLine)
{
    const auto* link = dialog->FindWidget("btnCopyright");
    ASSERT_NE(link, nullptr);
    const auto* footer = skin.FindSection("PakrunDialog")->getChildByAttribute("name", "footer");
    ASSERT_NE(footer, nullptr);
    const juce::Font font(skin.GetTypeface(footer->getStringAttribute("font")));
    const auto width = font.withHeight(static_cast<float>(footer->getDoubleAttribute("fontSize")))
                           .getStringWidthFloat(footer->getStringAttribute("text"));
    EXPECT_EQ(link->getX(), 24 + static_cast<int>(std::ceil(width)) + 8);
    EXPECT_GT(link->getWidth(), 0);
}

// Without an engine the tick only hands out replies; without a device the connection line stays hidden.
TEST_F(PakrunWindow, TickWithoutEngineChangesNothing)
{
    dialog->Tick();
    EXPECT_FALSE(dialog->ArePortsReady());
    EXPECT_FALSE(dialog->FindWidget("labelConnected")->isVisible());
    EXPECT_EQ(dialog->GetQueuedCount(), 0u);
}

// Skipped firmware versions come from the settings file and go back to it when the window closes.
TEST_F(PakrunWindow, SkipListRoundTripsThroughTheSettingsFile)
{
    dialog->Firmware().SkipListForEdit().push_back({ 16, 33, 2 });
    dialog.reset();
    const auto file = folder.get().getChildFile("Quillon/Pakrun/Pakrun.settings");
    ASSERT_TRUE(file.existsAsFile());
    EXPECT_TRUE(file.loadFileAsString().contains("[16,33,2];"));
    PakrunLinks links;
    links.skin = &skin;
    links.applicationData = folder.get();
    PakrunDialog again(links);
    ASSERT_EQ(again.Firmware().GetSkipList().size(), 1u);
    EXPECT_EQ(again.Firmware().GetSkipList()[0].major, 33);
}

// The four help links open their web addresses through the launcher: the built-in ones, or those the settings
// file gives. A setting that is no web address leaves its link disabled, so a click opens nothing.
TEST_F(PakrunWindow, HelpLinksOpenTheirAddresses)
{
    dialog.reset();
    {
        app::XmlPropertiesFile settings(PakrunSettings::FileUnder(folder.get()), 0);
        settings.setValue("HELP_FORUM_URL", "file:///etc/passwd");
        settings.setValue("HELP_SUPPORT_URL", "https://help.quillon.example/kestrel");
        ASSERT_TRUE(settings.Save());
    }
    app::RecordingLauncher launcher;
    PakrunLinks links;
    links.skin = &skin;
    links.look = &look;
    links.applicationData = folder.get();
    links.launcher = &launcher;
    dialog = std::make_unique<PakrunDialog>(links);
    struct Case
    {
        const char* widget;
        const char* accessibleName;
        const char* opened;
    };
    const Case cases[] = {
        { "btnManual", "Read this manual. (Web link)", "https://www.quillon.example/pakrun/manual.pdf" },
        { "btnVideo", "Watch this video. (Web link)", "https://www.quillon.example/pakrun/video" },
        { "btnForum", "Try our forum. (Web link)", nullptr },
        { "btnSupport", "Contact support. (Web link)", "https://help.quillon.example/kestrel" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.widget);
        auto* link = dynamic_cast<juce::Button*>(dialog->FindWidget(c.widget));
        ASSERT_NE(link, nullptr);
        EXPECT_TRUE(link->isVisible());
        EXPECT_EQ(link->getTitle(), c.accessibleName);
        EXPECT_EQ(link->isEnabled(), c.opened != nullptr);
        launcher.opened.clear();
        // A click as the player makes it: refused by a disabled button.
        link->triggerClick();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
        EXPECT_EQ(launcher.opened, c.opened != nullptr ? juce::StringArray(c.opened) : juce::StringArray());
    }
}

// The footer's release-notes link shows the tool's notes on a sheet over the window.
TEST_F(PakrunWindow, ReleaseNotesLinkShowsTheNotes)
{
    juce::StringArray shown;
    pkSheet::SetScript([&](pkSheet& sheet) {
        for (const auto& block : sheet.GetBlocks())
            shown.add(block.text);
        return 1;
    });
    auto* link = dynamic_cast<juce::Button*>(dialog->FindWidget("btnCopyright"));
    ASSERT_NE(link, nullptr);
    link->triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    pkSheet::SetScript({});
    // The version line, then the notes the skin archive carries.
    EXPECT_TRUE(shown.contains("RELEASE NOTES")) << shown.joinIntoString(" | ");
    EXPECT_TRUE(shown.contains("Pakrun 3.1")) << shown.joinIntoString(" | ");
    EXPECT_TRUE(shown.joinIntoString("\n").contains("Backs up preset banks")) << shown.joinIntoString(" | ");
}
