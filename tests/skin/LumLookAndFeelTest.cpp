/*
 * Checks how LumLookAndFeel reads a skin and how it draws with it. The fixture tests share one
 * loaded editor skin and give it to a fresh look each time, then compare the look's fields, or
 * pixels from off-screen snapshots and images, with colours read from the same skin. The
 * LookSections tests build small archives instead, to show what happens when sections or
 * attributes are missing or given twice. InitializeSkin comes first in each test, except that a
 * button builder has to be set before it.
 */
#include "SkinTestArchive.h"
#include "skin/SkinArchive.h"
#include "skin/lookandfeel/LumLookAndFeel.h"
#include <gtest/gtest.h>
#include "support/SameImage.h"

using namespace skin;

namespace
{
// Compares red, green and blue one by one and ignores alpha. With the default tolerance a channel
// of 100 matches 106 but not 107. Since transparent black counts as near opaque black, alpha needs
// its own check where it matters.
bool Near(juce::Colour a, juce::Colour b, int tolerance = 6)
{
    return std::abs(a.getRed() - b.getRed()) <= tolerance && std::abs(a.getGreen() - b.getGreen()) <= tolerance
           && std::abs(a.getBlue() - b.getBlue()) <= tolerance;
}

// Three top-level names with empty menus are enough to lay out and paint a menu bar; no menu is
// opened here.
class MenuModel : public juce::MenuBarModel
{
public:
    juce::StringArray getMenuBarNames() override { return { "File", "Edit", "View" }; }
    juce::PopupMenu getMenuForIndex(int, const juce::String&) override { return {}; }
    void menuItemSelected(int, int) override {}
};

// The second base class is all that sets this model apart from MenuModel, so it is what the look
// can go by when it picks the manager's menu font.
class ManagerMenuModel : public MenuModel, public ManagerMenuBarModel
{
};

// An opaque black ground under the menu bar, so that whatever the bar leaves transparent shows up
// as black in a snapshot.
class Backdrop : public juce::Component
{
public:
    void paint(juce::Graphics& g) override { g.fillAll(juce::Colours::black); }
};

class EditorLook : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_skin = new SkinManager();
        ASSERT_TRUE(LoadEditorSkin(*s_skin).wasOk());
    }
    static void TearDownTestSuite()
    {
        delete s_skin;
        s_skin = nullptr;
    }

    // GoogleTest makes a new fixture for each test, so changes to m_look, such as the busy flag or
    // the tooltip padding, do not carry over. The skin is shared and should not be changed by a
    // test.
    void SetUp() override { m_look.InitializeSkin(s_skin); }

    // Reads the attribute as a 32-bit hexadecimal ARGB value: FF102030 is opaque with red 0x10,
    // while six digits leave alpha at 0. A missing attribute gives transparent black. The section
    // must exist, as the result of FindSection is used unchecked.
    juce::Colour SkinColour(const char* section, const char* attribute) const
    {
        return juce::Colour((juce::uint32) s_skin->FindSection(section)->getStringAttribute(attribute).getHexValue32());
    }

    static SkinManager* s_skin;
    LumLookAndFeel m_look;
};

SkinManager* EditorLook::s_skin = nullptr;
}

// Expected colours are read back from the skin, so recolouring it needs no change here. Sizes,
// offsets and font heights are fixed numbers and have to follow the skin by hand.
TEST_F(EditorLook, ReadsTheAppWideSections)
{
    EXPECT_EQ(m_look.m_titleBarHeight, 28);
    EXPECT_EQ(m_look.findColour(juce::PopupMenu::backgroundColourId),
              SkinColour("PopupMenuSkin", "menuBackgroundColor"));
    EXPECT_EQ(m_look.findColour(juce::PopupMenu::headerTextColourId), SkinColour("PopupMenuSkin", "headerTextColour"));
    EXPECT_EQ(m_look.findColour(juce::AlertWindow::backgroundColourId),
              SkinColour("AlertWindowSkin", "backgroundColor"));
    EXPECT_EQ(m_look.findColour(juce::TooltipWindow::textColourId), SkinColour("TooltipSkin", "textColor"));
    EXPECT_EQ(m_look.findColour(juce::ScrollBar::thumbColourId), SkinColour("ScrollbarSkin", "thumbColor"));
    EXPECT_EQ(m_look.getPopupMenuFont().getTypefaceName(), "Roboto");
    EXPECT_FLOAT_EQ(m_look.getPopupMenuFont().getHeight(), 15.0f);
    EXPECT_FLOAT_EQ(m_look.getAlertWindowMessageFont().getHeight(), 15.0f);

    const auto& dialog = m_look.GetDialogIconSet();
    EXPECT_TRUE(dialog.loaded);
    EXPECT_EQ(dialog.stopIcon.getWidth(), 48);
    EXPECT_EQ(dialog.stopIconSmall.getWidth(), 24);
    EXPECT_EQ(dialog.okButtonBounds, juce::Rectangle<int>(0, 0, 96, 28));
    EXPECT_EQ(dialog.logoBounds, juce::Rectangle<int>(0, 0, 64, 64));
    EXPECT_EQ(dialog.okLabelJustification, 36);

    // A negative x counts from the right edge of the title bar, as the window test below shows
    // with getWidth() - 25.
    EXPECT_EQ(m_look.GetCloseButtonImages().x, -25);
    EXPECT_EQ(m_look.GetCloseButtonImages().up.getImage().getWidth(), 20);
    EXPECT_TRUE(m_look.GetMaximiseButtonImages().upOn.getImage().isValid());
    EXPECT_TRUE(m_look.m_connectedIcon.isValid());
}

TEST_F(EditorLook, TitleBarButtonsNeedABuilder)
{
    // The fixture's look was given no builder, so InitializeSkin leaves the button null.
    EXPECT_EQ(m_look.m_pauseButton, nullptr);

    LumLookAndFeel look;
    juce::StringArray built;
    // The builder has to be in place before InitializeSkin, which calls it for each title bar
    // button. It records the names, so the test can check both which buttons are asked for and in
    // what order.
    look.SetImageButtonBuilder([&](const SkinManager&, const juce::XmlElement& widget, const juce::String& name) {
        built.add(name);
        auto button = std::make_unique<juce::DrawableButton>(name, juce::DrawableButton::ImageRaw);
        button->setBounds(widget.getIntAttribute("positionX"), widget.getIntAttribute("positionY"), 20, 20);
        // Toggling is switched on here so that the check below can show the look switching it off
        // again on the finished button.
        button->setClickingTogglesState(true);
        return button;
    });
    look.InitializeSkin(s_skin);
    EXPECT_EQ(built, juce::StringArray({ "pauseButton", "settingsButton", "netbookButton" }));
    ASSERT_NE(look.m_pauseButton, nullptr);
    EXPECT_FALSE(look.m_pauseButton->getClickingTogglesState());
    EXPECT_EQ(look.m_pauseButton->findColour(juce::DrawableButton::backgroundOnColourId), juce::Colour(0x00000000));
    ASSERT_NE(look.m_netbookButton, nullptr);
    EXPECT_EQ(look.m_netbookButtonX, -106);
}

TEST_F(EditorLook, MainWindowTitleBarDrawsTheSkinGradientAndPlacesButtons)
{
    // The window bears kProductName, unlike the one in the next test, whose title has to appear as
    // text. The final false keeps it off the desktop, so no native window is needed.
    juce::DocumentWindow window(LumLookAndFeel::kProductName, juce::Colours::black, juce::DocumentWindow::allButtons,
                                false);
    window.setLookAndFeel(&m_look);
    window.setTitleBarHeight(m_look.m_titleBarHeight);
    window.setSize(800, 300);

    const auto titleBar = window.getTitleBarArea();
    const auto snapshot = window.createComponentSnapshot(window.getLocalBounds());
    // Off screen the window is inactive, so the gradient is the contrasted pair.
    const auto top = SkinColour("TitlebarSkin", "gradientTop").contrasting(0.15f);
    const auto bottom = SkinColour("TitlebarSkin", "gradientBtm").contrasting(0.15f);
    // Samples the first and last rows of the title bar; getBottom() is one past the end, hence the
    // - 1. The tolerance allows for the gradient not quite reaching its end colours in those rows.
    EXPECT_TRUE(Near(snapshot.getPixelAt(titleBar.getCentreX(), titleBar.getY()), top));
    EXPECT_TRUE(Near(snapshot.getPixelAt(titleBar.getCentreX(), titleBar.getBottom() - 1), bottom));

    auto* close = window.getCloseButton();
    ASSERT_NE(close, nullptr);
    // The buttons stand 25, 52 and 79 pixels from the right edge, a step of 27 from one to the
    // next.
    EXPECT_EQ(close->getBounds(), juce::Rectangle<int>(titleBar.getWidth() - 25, 4, 20, 20));
    EXPECT_EQ(window.getMaximiseButton()->getX(), titleBar.getWidth() - 52);
    EXPECT_EQ(window.getMinimiseButton()->getX(), titleBar.getWidth() - 79);
    // m_look is destroyed after the test body, and JUCE expects no component to be using a look by
    // then.
    window.setLookAndFeel(nullptr);
}

TEST_F(EditorLook, OtherWindowsShowTheirNameInLightText)
{
    juce::DocumentWindow window("Preferences", juce::Colours::black, juce::DocumentWindow::closeButton, false);
    window.setLookAndFeel(&m_look);
    window.setTitleBarHeight(28);
    window.setSize(600, 200);
    const auto titleBar = window.getTitleBarArea();
    const auto snapshot = window.createComponentSnapshot(titleBar);
    int bright = 0;
    // Looks at the 120 columns around the middle, where the title is drawn: 240 to 359 in a bar
    // 600 wide. The close button at the right end lies outside them and cannot add to the count.
    for (int x = titleBar.getWidth() / 2 - 60; x < titleBar.getWidth() / 2 + 60; ++x)
        for (int y = 0; y < titleBar.getHeight(); ++y)
            bright += snapshot.getPixelAt(x, y).getBrightness() > 0.9f ? 1 : 0;
    EXPECT_GT(bright, 20);
    window.setLookAndFeel(nullptr);
}

TEST_F(EditorLook, MenuBarUsesTheSkinColours)
{
    MenuModel model;
    Backdrop backdrop;
    backdrop.setSize(300, 28);
    // The bar is declared after the model and the backdrop it refers to, so it is destroyed before
    // them.
    juce::MenuBarComponent bar(&model);
    bar.setLookAndFeel(&m_look);
    backdrop.addAndMakeVisible(bar);
    bar.setBounds(0, 0, 300, 28);

    const auto textColour = SkinColour("MenuBarSkin", "topLevelTextColor");
    auto snapshot = backdrop.createComponentSnapshot(backdrop.getLocalBounds());
    // Glyph edges blend with the black behind them, so only pixels close to the full text colour
    // are counted, and a handful is enough.
    int textPixels = 0;
    for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 28; ++y)
            textPixels += Near(snapshot.getPixelAt(x, y), textColour, 10) ? 1 : 0;
    EXPECT_GT(textPixels, 10);
    EXPECT_TRUE(Near(snapshot.getPixelAt(299, 0), juce::Colours::black)); // the bar's background is transparent

    juce::Image item(juce::Image::ARGB, 60, 28, true);
    {
        // The inner block ends the Graphics context before the image is read back.
        juce::Graphics g(item);
        // The flags say that the mouse is over the item, the menu is closed and the mouse is over
        // the bar, which calls for the highlight. Pixel (1, 1) lies in the corner, clear of the
        // text.
        m_look.drawMenuBarItem(g, 60, 28, 0, "File", true, false, true, bar);
    }
    EXPECT_EQ(item.getPixelAt(1, 1), SkinColour("MenuBarSkin", "itemHighlightedColor"));

    // The item is drawn again with the same flags, so the bar's disabled state is the only
    // difference. The look has to find it out from the bar it is handed.
    bar.setEnabled(false);
    juce::Image disabled(juce::Image::ARGB, 60, 28, true);
    {
        juce::Graphics g(disabled);
        m_look.drawMenuBarItem(g, 60, 28, 0, "File", true, false, true, bar);
    }
    // The strongest pixel may be at most about half opaque, 128 of 255, which also rules out a
    // full-strength highlight. The check above 0 keeps an item that was not drawn at all from
    // passing.
    int maxAlpha = 0;
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 28; ++y)
            maxAlpha = juce::jmax(maxAlpha, (int) disabled.getPixelAt(x, y).getAlpha());
    EXPECT_GT(maxAlpha, 0);
    EXPECT_LE(maxAlpha, 128);
    bar.setLookAndFeel(nullptr);
}

TEST_F(EditorLook, ManagerMenuBarUsesItsOwnLook)
{
    MenuModel mainModel;
    ManagerMenuModel managerModel;
    juce::MenuBarComponent mainBar(&mainModel), managerBar(&managerModel);
    EXPECT_FLOAT_EQ(m_look.getMenuBarFont(mainBar, 0, "File").getHeight(), 15.0f);
    EXPECT_FLOAT_EQ(m_look.getMenuBarFont(managerBar, 0, "File").getHeight(), 14.0f);
}

TEST_F(EditorLook, BusyFlagShowsTheWaitCursor)
{
    juce::Component component;
    // The component sets no cursor of its own, so the flag alone decides between the two results.
    m_look.m_busy = true;
    EXPECT_EQ(m_look.getMouseCursorFor(component), juce::MouseCursor(juce::MouseCursor::WaitCursor));
    m_look.m_busy = false;
    EXPECT_EQ(m_look.getMouseCursorFor(component), juce::MouseCursor(juce::MouseCursor::NormalCursor));
}

TEST_F(EditorLook, TooltipPaddingWidensTheLibraryBounds)
{
    const juce::Rectangle<int> screen(0, 0, 1600, 1200);
    // Taken before the fields change. The sums below hold only while the skin leaves both paddings
    // and the offset at 0. The point lies well inside the large screen area, so its edges should
    // not push the tip aside.
    const auto plain = m_look.getTooltipBounds("Tip", { 100, 100 }, screen);
    m_look.m_tooltipPaddingX = 5;
    m_look.m_tooltipPaddingY = 3;
    m_look.m_tooltipOffsetY = 4;
    const auto padded = m_look.getTooltipBounds("Tip", { 100, 100 }, screen);
    // Horizontal padding goes on both sides: 5 + 5 widens the tip by 10 and moves it 5 left.
    // Vertical padding adds 3 + 3 to the height but does not raise the top, which moves only by
    // the offset of 4.
    EXPECT_EQ(padded.getWidth(), plain.getWidth() + 10);
    EXPECT_EQ(padded.getHeight(), plain.getHeight() + 6);
    EXPECT_EQ(padded.getX(), plain.getX() - 5);
    EXPECT_EQ(padded.getY(), plain.getY() + 4);
}

TEST(LookSections, MissingSectionsAndAttributesKeepDefaultsOrReadEmpty)
{
    skintest::ArchiveBuilder archive;
    archive.Add("__components.xml", skintest::ValidSkinXml("<TitlebarSkin gradientTop=\"FF102030\"/>"
                                                           "<MenuBarSkin topLevelTextColor=\"FFFFFF\"/>"));
    const auto zip = archive.Build();
    SkinManager skin;
    ASSERT_TRUE(LoadSkinFromArchive(skin, zip.getData(), zip.getSize()).wasOk());

    LumLookAndFeel look;
    look.InitializeSkin(&skin);
    // The section is there but names no height, which reads as 0. With no skin at all the height
    // is 26, as the end of this test shows.
    EXPECT_EQ(look.m_titleBarHeight, 0);
    // Six hexadecimal digits fill only the low 24 bits, so FFFFFF becomes 0x00FFFFFF: white with
    // alpha 0. The value is taken as written, with no opaque alpha filled in.
    EXPECT_EQ(look.GetMainMenuBarLook().topLevelTextColour.getARGB(), 0x00FFFFFFu);
    // Within a section that exists, an absent attribute reads as 0.
    EXPECT_EQ(look.GetMainMenuBarLook().selectedTopLevelTextColour.getARGB(), 0u);
    // The archive has no manager menu section, so these colours keep the defaults of the look
    // instead of reading as 0.
    EXPECT_EQ(look.GetManagerMenuBarLook().selectedTopLevelTextColour.getARGB(), 0xFFFFCC00u);
    EXPECT_EQ(look.GetManagerMenuBarLook().topLevelTextColour.getARGB(), 0xFF000000u);
    EXPECT_EQ(look.GetManagerMenuBarLook().highlightColour.getARGB(), 0u);
    EXPECT_FALSE(look.GetDialogIconSet().loaded);

    LumLookAndFeel unskinned;
    unskinned.InitializeSkin(nullptr);
    EXPECT_EQ(unskinned.m_titleBarHeight, 26);
}

// Two widgets share the name okButton, and the second names no image, colour or text rectangle.
// Its reading keeps the 30 by 12 bounds got from the first one's picture but resets the colour and
// the rectangle. The -2 in the first rectangle makes it differ from an empty one, so that the
// reset can be seen.
TEST(LookSections, GenericDialogReadTwiceKeepsImagesButNotColours)
{
    skintest::ArchiveBuilder archive;
    archive
        .Add("__components.xml",
             skintest::ValidSkinXml(
                 "<GenericDialog iconStop=\"\">"
                 "<Widget name=\"okButton\" imageUp=\"up.png\" labelFontColor=\"FF112233\" labelTextRect=\"0,-2,0,0\"/>"
                 "<Widget name=\"okButton\" labelFontSize=\"9\"/></GenericDialog>"))
        .Add("up.png", skintest::PngBytes(30, 12, juce::Colours::green));
    const auto zip = archive.Build();
    SkinManager skin;
    ASSERT_TRUE(LoadSkinFromArchive(skin, zip.getData(), zip.getSize()).wasOk());

    LumLookAndFeel look;
    look.InitializeSkin(&skin);
    const auto& dialog = look.GetDialogIconSet();
    // An empty iconStop leaves that icon invalid, yet the section still counts as loaded.
    EXPECT_TRUE(dialog.loaded);
    EXPECT_FALSE(dialog.stopIcon.isValid());
    EXPECT_EQ(dialog.okButtonBounds, juce::Rectangle<int>(0, 0, 30, 12));
    EXPECT_EQ(dialog.okLabelColour.getARGB(), 0u);
    EXPECT_FLOAT_EQ(dialog.okLabelFontSize, 9.0f);
    EXPECT_EQ(dialog.okLabelTextRect, juce::Rectangle<int>());
}

namespace
{
// Draws one active item, neither highlighted nor ticked and without a submenu, on a transparent
// image. Only the shortcut text varies between calls, so two results differ only through it.
juce::Image DrawPopupItem(LumLookAndFeel& look, const juce::String& shortcut)
{
    juce::Image image(juce::Image::ARGB, 200, 24, true);
    juce::Graphics g(image);
    look.drawPopupMenuItem(g, { 0, 0, 200, 24 }, false, true, false, false, false, "Quit", shortcut, nullptr, nullptr);
    return image;
}

}

TEST_F(EditorLook, PopupShortcutDescriptionShowsOnlyTheKey)
{
    const auto plain = DrawPopupItem(m_look, "Q");
    EXPECT_TRUE(testsupport::SameImage(DrawPopupItem(m_look, "shortcut: 'Q'"), plain));
    // This also proves that the shortcut is drawn at all; if it were not, the equality above would
    // hold for nothing.
    EXPECT_FALSE(testsupport::SameImage(DrawPopupItem(m_look, "ctrl + Q"), plain));
}

TEST_F(EditorLook, TableHeaderColumnDrawsItsDivider)
{
    juce::TableHeaderComponent header;
    juce::Image image(juce::Image::ARGB, 80, 20, true);
    {
        juce::Graphics g(image);
        m_look.drawTableHeaderColumn(g, header, "Name", 1, 80, 20, false, false,
                                     juce::TableHeaderComponent::sortedForwards);
    }
    // Column 79 is the last of 80. Its neighbour stays fully transparent, so the divider is one
    // pixel wide and the look paints no background behind the column at that point.
    EXPECT_EQ(image.getPixelAt(79, 10), SkinColour("TableHeaderSkin", "columnDividerColor"));
    EXPECT_EQ(image.getPixelAt(78, 10).getAlpha(), 0);
}

// Text in a family the skin carries, in JUCE's default font and in SVG's generic sans-serif is drawn with the skin's
// own typefaces, each family's plain face where no style is asked; another family is left to the system.
TEST_F(EditorLook, FontsOfTheSkinsFamiliesTakeTheSkinsTypefaces)
{
    const struct
    {
        juce::Font font;
        const char* entry;
    } cases[] = {
        { juce::Font(12.0f), "Fonts/LiberationSans-Regular.ttf" },
        { juce::Font(12.0f, juce::Font::bold), "Fonts/LiberationSans-Bold.ttf" },
        { juce::Font("sans-serif", 11.0f, juce::Font::bold), "Fonts/LiberationSans-Bold.ttf" },
        { juce::Font("sans-serif", 10.0f, juce::Font::plain), "Fonts/LiberationSans-Regular.ttf" },
        { juce::Font("Liberation Sans", 17.0f, juce::Font::bold), "Fonts/LiberationSans-Bold.ttf" },
        { juce::Font("Roboto", 12.0f, juce::Font::plain), "Fonts/Roboto-Regular.ttf" },
        { juce::Font("Roboto", "Medium", 12.0f), "Fonts/Roboto-Medium.ttf" },
        { juce::Font("DejaVu Sans", 12.0f, juce::Font::plain), "Fonts/DejaVuSans.ttf" },
    };
    // Typefaces are compared by pointer, so the look has to return the very object the skin gives
    // for that entry, not an equal one made anew.
    for (const auto& which : cases)
        EXPECT_EQ(m_look.getTypefaceForFont(which.font), s_skin->GetTypeface(which.entry))
            << which.font.getTypefaceName() << " " << which.font.getTypefaceStyle();

    // The Roboto case shows that a known family is not enough: where italic is asked for, none of
    // the skin's faces may stand in.
    const juce::Font others[] = { juce::Font("Liberation Mono", 12.0f, juce::Font::plain),
                                  juce::Font("Roboto", 12.0f, juce::Font::italic) };
    for (const auto& font : others)
    {
        const auto typeface = m_look.getTypefaceForFont(font);
        for (const auto& entry : s_skin->GetTypefaceEntryNames())
            EXPECT_NE(typeface, s_skin->GetTypeface(entry)) << font.getTypefaceName() << " " << entry;
    }
}
