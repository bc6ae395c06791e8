#include "app/Launcher.h"
#include "support/TempFolder.h"
#include "transfer/PakrunButtonBuilder.h"
#include "transfer/PakrunDialog.h"
#include "transfer/PakrunLookAndFeel.h"
#include "transfer/PakrunSettings.h"
#include "transfer/TransferSkin.h"
#include "online/UpdateSite.h"
#include "transfer/pkLinkButton.h"
#include "transfer/pkSheet.h"
#include "transfer/pkTextPanel.h"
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
        links.sheets = &sheetContext;
        dialog = std::make_unique<PakrunDialog>(links);
    }

    testsupport::TempFolder folder;
    skin::SkinManager skin;
    PakrunLookAndFeel look { &skin };
    transfer::SheetContext sheetContext;
    std::unique_ptr<PakrunDialog> dialog;
};
}

// Every widget of our skin exists where the skin puts it, and the window is the sheets' host while it lives.
TEST_F(PakrunWindow, WidgetsSitAtTheirSkinBounds)
{
    EXPECT_EQ(dialog->getWidth(), 850);
    EXPECT_EQ(dialog->getHeight(), 538);
    EXPECT_EQ(sheetContext.host.getComponent(), dialog.get());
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
        const auto type = widget->getStringAttribute("type");
        // A button's well surrounds its face; a help link's clickable area reaches its margin above and below.
        const auto expected = type == "button"    ? face.expanded(3)
                              : type == "artLink" ? face.expanded(0, widget->getIntAttribute("hitMargin"))
                                                  : face;
        EXPECT_EQ(component->getBounds(), expected) << name;
        ++checked;
    }
    EXPECT_GT(checked, 30);
    // Nothing of the tool's own update shows.
    EXPECT_FALSE(dialog->FindWidget("btnCheckUpdate")->isVisible());
    dialog.reset();
    EXPECT_EQ(sheetContext.host.getComponent(), nullptr);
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
    links.sheets = &sheetContext;
    PakrunDialog again(links);
    ASSERT_EQ(again.Firmware().GetSkipList().size(), 1u);
    EXPECT_EQ(again.Firmware().GetSkipList()[0].major, 33);
}

// The four help links are the skin's art and open their pages under the maker's web site through the launcher.
// Without a site (the default), or with one that is no https address, they are dimmed and their tooltip says why.
TEST_F(PakrunWindow, HelpLinksOpenPagesOfTheMakersSite)
{
    struct Page
    {
        const char* widget;
        const char* accessibleName;
        const char* page;
    };
    const Page pages[] = {
        { "btnManual", "Read this manual. (Web link)", "pakrun/manual" },
        { "btnVideo", "Watch this video. (Web link)", "pakrun/video" },
        { "btnForum", "Try our forum. (Web link)", "forum" },
        { "btnSupport", "Contact support. (Web link)", "support" },
    };
    struct Site
    {
        const char* setting; // nullptr: no settings at all
        const char* root; // nullptr: the links are dimmed
        juce::String why;
    };
    const Site sites[] = {
        { nullptr, nullptr, online::NoSiteMessage() },
        { "", nullptr, online::NoSiteMessage() },
        { "http://quillon.example", nullptr, "The update site must be an https address." },
        { "https://www.quillon.example/", "https://www.quillon.example/", "" },
    };
    for (const auto& site : sites)
    {
        SCOPED_TRACE(site.setting != nullptr ? site.setting : "no settings");
        juce::PropertySet settings;
        if (site.setting != nullptr)
            settings.setValue(online::kUpdateSiteKey, site.setting);
        app::RecordingLauncher launcher;
        PakrunLinks links;
        links.skin = &skin;
        links.look = &look;
        links.applicationData = folder.get();
        links.sheets = &sheetContext;
        links.launcher = &launcher;
        links.siteSettings = site.setting != nullptr ? &settings : nullptr;
        dialog.reset();
        dialog = std::make_unique<PakrunDialog>(links);
        for (const auto& page : pages)
        {
            SCOPED_TRACE(page.widget);
            auto* link = dynamic_cast<pkLinkButton*>(dialog->FindWidget(page.widget));
            ASSERT_NE(link, nullptr);
            EXPECT_TRUE(link->HasArt());
            EXPECT_TRUE(link->isVisible());
            EXPECT_EQ(link->getTitle(), page.accessibleName);
            const bool usable = site.root != nullptr;
            EXPECT_EQ(link->isEnabled(), usable);
            if (!usable)
            {
                EXPECT_TRUE(link->getTooltip().startsWith(site.why)) << link->getTooltip();
                EXPECT_TRUE(link->getTooltip().contains("maker's web site")) << link->getTooltip();
                continue;
            }
            const auto address = juce::String(site.root) + page.page;
            EXPECT_TRUE(link->getTooltip().contains(address)) << link->getTooltip();
            launcher.opened.clear();
            link->onClick();
            EXPECT_EQ(launcher.opened, juce::StringArray(address));
        }
        dialog.reset();
    }
}

// The footer's release-notes link shows the tool's notes in a panel over the window: its version line and the
// notes the skin archive carries, with one grey "Close" button. Close, Return and Escape each close it.
TEST_F(PakrunWindow, ReleaseNotesLinkShowsTheNotes)
{
    auto* link = dynamic_cast<juce::Button*>(dialog->FindWidget("btnCopyright"));
    ASSERT_NE(link, nullptr);
    for (const int way : { 0, 1, 2 })
    {
        SCOPED_TRACE(way);
        link->onClick();
        auto* panel = dialog->GetTextPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getParentComponent(), dialog.get());
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->GetHeading(), "RELEASE NOTES");
        ASSERT_EQ(panel->GetLines().size(), 1u);
        EXPECT_EQ(panel->GetLines()[0].text, "Pakrun 3.1");
        ASSERT_NE(panel->GetNotes(), nullptr);
        EXPECT_TRUE(panel->GetNotes()->getText().contains("Backs up preset banks"));
        EXPECT_EQ(panel->GetNotes()->getBounds(), juce::Rectangle<int>(25, 94, 560, 346));
        auto* close = panel->GetPrimaryButton();
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->getButtonText(), "Close");
        EXPECT_EQ(panel->GetSecondaryButton(), nullptr);
        EXPECT_EQ(close->getBounds().getCentreX(), 265 + 40);
        // The panel covers the main controls, which show again once it closes, and the lines between the main
        // page's steps: right of the notes each line's row is drawn as the rows beside it.
        const auto shown = dialog->createComponentSnapshot(dialog->getLocalBounds());
        for (const int line : { 60, 216, 336 })
            EXPECT_EQ(shown.getPixelAt(820, line).getARGB(), shown.getPixelAt(820, line + 6).getARGB()) << line;
        EXPECT_FALSE(dialog->FindWidget("btnBegin")->isVisible());
        EXPECT_FALSE(dialog->FindWidget("labelDescription1")->isVisible());
        EXPECT_TRUE(dialog->FindWidget("imgLogo")->isVisible());
        if (way == 0)
            close->onClick();
        else
            EXPECT_TRUE(
                panel->keyPressed(juce::KeyPress(way == 1 ? juce::KeyPress::returnKey : juce::KeyPress::escapeKey)));
        EXPECT_EQ(dialog->GetTextPanel(), nullptr);
        EXPECT_TRUE(dialog->FindWidget("btnBegin")->isVisible());
    }
}

// The tool's name and the help balloon are pictures of the skin, shown from the start.
TEST_F(PakrunWindow, TitleAndHelpBalloonArePictures)
{
    const auto plain = dialog->createComponentSnapshot(dialog->getLocalBounds());
    for (const char* name : { "svgTitle", "svgHelpBalloon" })
    {
        SCOPED_TRACE(name);
        auto* picture = dialog->FindWidget(name);
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->isVisible());
        // Drawn without the picture, its box shows the backdrop alone.
        picture->setVisible(false);
        const auto without = dialog->createComponentSnapshot(picture->getBounds());
        picture->setVisible(true);
        int differing = 0;
        for (int y = 0; y < without.getHeight(); ++y)
            for (int x = 0; x < without.getWidth(); ++x)
                differing += plain.getPixelAt(picture->getX() + x, picture->getY() + y) != without.getPixelAt(x, y);
        EXPECT_GT(differing, 100);
    }
}

// A file held over the window marks where it lands, the file step's area: washed in the frame colour and edged
// with dashes (6 on, 4 off) in the full colour. Nothing outside it changes, and the mark goes with the file.
TEST_F(PakrunWindow, DropTargetIsADashedFrameOverTheFileStep)
{
    const juce::Rectangle<int> box(244, 222, 590, 82);
    const juce::Colour frame(0xff7e90f9);
    const auto plain = dialog->createComponentSnapshot(dialog->getLocalBounds());
    dialog->fileDragEnter(juce::StringArray("/a.syx"), 400, 260);
    const auto held = dialog->createComponentSnapshot(dialog->getLocalBounds());

    for (const auto& outside : { juce::Point<int>(box.getX() - 2, box.getCentreY()),
                                 juce::Point<int>(box.getCentreX(), box.getBottom() + 1), juce::Point<int>(600, 150) })
        EXPECT_EQ(held.getPixelAt(outside.x, outside.y), plain.getPixelAt(outside.x, outside.y)) << outside.toString();
    // Inside, beside the step's caption, the backdrop takes a blue wash.
    const auto before = plain.getPixelAt(700, 250), washed = held.getPixelAt(700, 250);
    EXPECT_NE(washed, before);
    EXPECT_GT(washed.getBlue(), before.getBlue());
    EXPECT_LT(washed.getBlue() - before.getBlue(), 40) << "a wash, not a fill";

    // Along the top edge, past the corners, about six pixels in ten are the frame's colour.
    int onDash = 0, counted = 0;
    for (int x = box.getX() + 12; x < box.getRight() - 12; ++x, ++counted)
        onDash += held.getPixelAt(x, box.getY()) == frame;
    EXPECT_GT(onDash, counted * 4 / 10);
    EXPECT_LT(onDash, counted * 7 / 10);

    dialog->fileDragExit(juce::StringArray("/a.syx"));
    const auto after = dialog->createComponentSnapshot(dialog->getLocalBounds());
    EXPECT_EQ(after.getPixelAt(box.getX() + 20, box.getY()), plain.getPixelAt(box.getX() + 20, box.getY()));
}
