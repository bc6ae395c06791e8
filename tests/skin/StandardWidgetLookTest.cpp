/*
 * Checks that JUCE's standard widgets, alerts and title bars follow the editor skin once
 * LumLookAndFeel has been initialised from it. The skin is loaded once for the whole suite and
 * each test gets a new look set up from it. Expected colours are read straight from the skin's
 * XML, then compared with the look's colour table or with pixels of a component snapshot.
 * Components are given the look first and detached from it before the test ends.
 */
#include "SkinTestArchive.h"
#include "skin/SkinArchive.h"
#include "skin/lookandfeel/LumLookAndFeel.h"
#include "skin/lookandfeel/SkinTitleBar.h"
#include <gtest/gtest.h>
#include "support/QuietXErrors.h"

using namespace skin;

namespace
{
// Compares channel by channel and ignores alpha, so a transparent black pixel counts as equal to
// an opaque black one.
bool Close(juce::Colour a, juce::Colour b, int tolerance = 8)
{
    return std::abs(a.getRed() - b.getRed()) <= tolerance && std::abs(a.getGreen() - b.getGreen()) <= tolerance
           && std::abs(a.getBlue() - b.getBlue()) <= tolerance;
}

class StandardWidgets : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The skin is shared by all tests in the suite, so a test must not change it. It is
        // created before the first SetUp and deleted after the last test, when no fixture's look
        // is left.
        s_skin = new SkinManager();
        ASSERT_TRUE(LoadEditorSkin(*s_skin).wasOk());
    }
    static void TearDownTestSuite()
    {
        delete s_skin;
        s_skin = nullptr;
    }

    void SetUp() override { m_look.InitializeSkin(s_skin); }

    static juce::Colour Skin(const char* attribute)
    {
        // Reads the attribute without going through LumLookAndFeel, so a wrong mapping there
        // cannot also alter the expected value. The section must exist, as the pointer is used
        // unchecked; a missing attribute reads as 0, transparent black.
        return juce::Colour(
            (juce::uint32) s_skin->FindSection("StandardWidgetSkin")->getStringAttribute(attribute).getHexValue32());
    }

    static SkinManager* s_skin;
    LumLookAndFeel m_look;
};

SkinManager* StandardWidgets::s_skin = nullptr;

// Counts the pixels of a region that are not the given colour.
int PixelsOtherThan(const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour)
{
    // Right and bottom edges are excluded. JUCE returns transparent black for points outside the
    // image, and these would be counted against a lighter background, so an area that may stick
    // out has to be clipped by the caller.
    int count = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += Close(image.getPixelAt(x, y), colour, 4) ? 0 : 1;
    return count;
}
}

TEST_F(StandardWidgets, LibraryWidgetsTakeTheSkinColours)
{
    struct Case
    {
        int colourId;
        const char* attribute;
    };
    // Pairs a JUCE colour id with the skin attribute it must come from. Several ids share one
    // attribute: the text editor, the combo box and the file browser's path box all use
    // editBackgroundColor.
    const Case cases[] = {
        { juce::ResizableWindow::backgroundColourId, "windowBackgroundColor" },
        { juce::TextButton::buttonColourId, "buttonColor" },
        { juce::TextButton::textColourOffId, "buttonTextColor" },
        { juce::TextEditor::backgroundColourId, "editBackgroundColor" },
        { juce::TextEditor::textColourId, "editTextColor" },
        { juce::ComboBox::backgroundColourId, "editBackgroundColor" },
        { juce::ListBox::backgroundColourId, "listBackgroundColor" },
        { juce::DirectoryContentsDisplayComponent::textColourId, "listTextColor" },
        { juce::FileBrowserComponent::currentPathBoxBackgroundColourId, "editBackgroundColor" },
        { juce::Label::textColourId, "labelTextColor" },
        { juce::ToggleButton::tickColourId, "tickColor" },
        { juce::CaretComponent::caretColourId, "caretColor" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_look.findColour(c.colourId), Skin(c.attribute)) << c.attribute;
    // The skin is dark: a window drawn with the library's default light grey would be a fault.
    EXPECT_LT(Skin("windowBackgroundColor").getBrightness(), 0.3f);
}

TEST_F(StandardWidgets, TextButtonIsDrawnInTheButtonColour)
{
    juce::TextButton button("Apply");
    button.setLookAndFeel(&m_look);
    button.setSize(100, 28);
    // The snapshot paints the button into an image without a window on screen. Point (8, 14) is at
    // half height near the left edge, clear of the centred text; (50, 0) is on the top edge, where
    // blending of the outline calls for the wider tolerance of 30.
    const auto image = button.createComponentSnapshot(button.getLocalBounds());
    EXPECT_TRUE(Close(image.getPixelAt(8, 14), Skin("buttonColor")));
    EXPECT_TRUE(Close(image.getPixelAt(50, 0), Skin("buttonOutlineColor"), 30));
    // JUCE expects no component to be using a look when that look is destroyed, so the button lets
    // go of m_look here.
    button.setLookAndFeel(nullptr);
}

TEST_F(StandardWidgets, AlertShowsTheSkinIconInsideItsBox)
{
    // This comes before the alert is created because JUCE puts an AlertWindow on the desktop in
    // its constructor.
    testsupport::InstallQuietXErrorHandler();
    juce::AlertWindow alert("Cannot Save", "The preset could not be written. Try again.",
                            juce::MessageBoxIconType::WarningIcon);
    alert.setLookAndFeel(&m_look);
    alert.addButton("OK", 1);
    alert.setSize(420, 150);
    const auto background = m_look.findColour(juce::AlertWindow::backgroundColourId);
    const auto image = alert.createComponentSnapshot(alert.getLocalBounds());

    // The area is inset by 10 at the left, top and right but reaches the bottom edge, as 10 +
    // (height - 10) = height. AlertIconBounds derives the icon's box from it.
    const juce::Rectangle<int> textArea(10, 10, alert.getWidth() - 20, alert.getHeight() - 10);
    const auto iconBox = m_look.AlertIconBounds(textArea);
    EXPECT_EQ(iconBox.getWidth(), 40);
    EXPECT_GT(PixelsOtherThan(image, iconBox, background), 100) << "the skin's warning icon is drawn";
    // The icon column outside the box stays the alert's background: no glyph spills over it.
    const juce::Rectangle<int> column(10, iconBox.getBottom() + 2, 80, 40);
    EXPECT_EQ(PixelsOtherThan(image, column.getIntersection(image.getBounds()), background), 0);
    EXPECT_TRUE(Close(image.getPixelAt(alert.getWidth() / 2, 5), background));

    // The alert gives no direct access to its button here, so it is searched for among the
    // children. One button was added, so it does not matter that the loop keeps the last match.
    juce::TextButton* ok = nullptr;
    for (auto* child : alert.getChildren())
        if (auto* button = dynamic_cast<juce::TextButton*>(child))
            ok = button;
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->findColour(juce::TextButton::buttonColourId), Skin("buttonColor"));
    // The button is painted by itself and sampled near its left edge, away from the "OK" text.
    // This catches a button whose colour id is right but whose drawing ignores it.
    const auto okImage = ok->createComponentSnapshot(ok->getLocalBounds());
    EXPECT_TRUE(Close(okImage.getPixelAt(4, ok->getHeight() / 2), Skin("buttonColor")))
        << "the alert's button is drawn in the skin's button colour, not the library's light grey";
    alert.setLookAndFeel(nullptr);
}

TEST_F(StandardWidgets, InfoAndQuestionAlertsDrawTheirOwnPictures)
{
    EXPECT_TRUE(m_look.AlertIconFor(juce::MessageBoxIconType::InfoIcon).isValid());
    EXPECT_TRUE(m_look.AlertIconFor(juce::MessageBoxIconType::QuestionIcon).isValid());
    // NoIcon must give an invalid image, so a caller can tell that there is nothing to draw.
    EXPECT_FALSE(m_look.AlertIconFor(juce::MessageBoxIconType::NoIcon).isValid());
}

TEST_F(StandardWidgets, SkinTitleBarReplacesTheSystemOne)
{
    juce::DocumentWindow window("I/O Meters", juce::Colours::black, juce::DocumentWindow::closeButton, false);
    window.setLookAndFeel(&m_look);
    // The native bar is requested first so that UseSkinTitleBar has something to turn off;
    // otherwise the check below would not show that it did.
    window.setUsingNativeTitleBar(true);
    UseSkinTitleBar(window);
    window.setSize(400, 200);
    EXPECT_FALSE(window.isUsingNativeTitleBar());
    EXPECT_EQ(window.getTitleBarHeight(), m_look.m_titleBarHeight);
    ASSERT_NE(window.getCloseButton(), nullptr);
    // The close button must lie wholly inside the new bar, which shows that the window's layout
    // follows the changed bar height.
    EXPECT_TRUE(window.getTitleBarArea().contains(window.getCloseButton()->getBounds()));
    window.setLookAndFeel(nullptr);
}

// A window given its content first (as a dialog's launch does) keeps the content's size under the skin's bar: the
// window grows instead, so nothing of the content leaves it.
TEST_F(StandardWidgets, SkinTitleBarKeepsTheContentsSize)
{
    juce::DocumentWindow window("Release Notes", juce::Colours::black, juce::DocumentWindow::closeButton, false);
    window.setLookAndFeel(&m_look);
    window.setUsingNativeTitleBar(false);
    // The bar starts at half the skin's height, so UseSkinTitleBar has to make it taller. If the
    // window kept its size, that extra height would be taken from the content.
    window.setTitleBarHeight(m_look.m_titleBarHeight / 2);
    juce::Component content;
    content.setSize(800, 500);
    // The true argument makes the window fit itself around the 800 x 500 content, and it would
    // also resize if the content changed size later.
    window.setContentNonOwned(&content, true);
    UseSkinTitleBar(window);
    EXPECT_EQ(content.getWidth(), 800);
    EXPECT_EQ(content.getHeight(), 500);
    EXPECT_TRUE(window.getLocalBounds().contains(content.getBounds()));
    // The content is a local variable that the window does not own, and it is destroyed before the
    // window because it was declared later. Detaching it first leaves the window with no link to
    // it.
    window.clearContentComponent();
    window.setLookAndFeel(nullptr);
}
