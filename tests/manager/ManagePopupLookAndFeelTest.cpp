/*
 * Checks which colours a popup look-and-feel takes from a skin's PopupColours element and how they
 * come out when drawn. The first tests parse an element with ReadColours, which keeps part of the
 * values in the look and returns the others as PopupWindowColours. A fixture then reads the skin's
 * element before each of its tests and paints controls into images whose pixels are compared. The
 * last tests run the real window over the rig: Connect comes first, because manager and its look
 * are used only after it, and ShowFilled follows where the window must be visible.
 */
#include "ManagerOverRig.h"
#include "manager/ManagePopupLookAndFeel.h"
#include "appui/PromptAlert.h"
#include "skin/SkinArchive.h"
#include "skin/SkinManager.h"
#include <gtest/gtest.h>

namespace
{
using manager::ManagePopupLookAndFeel;
using manager::PopupWindowColours;
using managerrig::ManagerOverRig;

// Returns null when the section or its child is missing, so callers assert on the result before
// they dereference it. The element remains a part of the section's XML tree: callers must not
// delete it.
const juce::XmlElement* SkinPopupColours(const skin::SkinManager& skin)
{
    const auto* section = skin.FindSection("Tulvar-Manage-Dialog");
    return section != nullptr ? section->getChildByName("PopupColours") : nullptr;
}

// Keys left out of the list are absent from the element, which is how the tests reach the
// defaults. Colour values are hex text with alpha first, so "FF112233" is expected back as
// 0xFF112233.
std::unique_ptr<juce::XmlElement> Element(std::initializer_list<std::pair<const char*, const char*>> keys)
{
    auto element = std::make_unique<juce::XmlElement>("PopupColours");
    for (const auto& [key, value] : keys)
        element->setAttribute(key, value);
    return element;
}

// Every colour the element sets, as the look-and-feel and the window hold it after reading.
struct ReadColours
{
    // Either a JUCE colour id or a number from 1 to 10 that ValueOf maps to a getter or a window
    // colour.
    juce::uint32 id;
    juce::uint32 skinValue;
    juce::uint32 defaultValue;
    const char* what;
};

// The look-and-feel's colour for id, or one of its own values for the ids below 16.
juce::uint32 ValueOf(const ManagePopupLookAndFeel& look, const PopupWindowColours& window, juce::uint32 id)
{
    // The small numbers cannot collide with JUCE's own ids, which are large values such as
    // 0x1000700 for the popup menu's background. A new small number needs its own case here,
    // otherwise it falls through to findColour, which knows no such id.
    switch (id)
    {
        case 1: return look.GetPopupMenuBorderColour().getARGB();
        case 2: return look.GetButtonBorderColour().getARGB();
        case 3: return look.GetButtonFocusColour().getARGB();
        case 4: return look.GetCheckFillColour().getARGB();
        case 5: return window.editBackground.getARGB();
        case 6: return window.editText.getARGB();
        case 7: return window.editBorder.getARGB();
        case 8: return window.editHighlight.getARGB();
        case 9: return window.primaryButtonFill.getARGB();
        case 10: return window.primaryButtonText.getARGB();
        default: return look.findColour((int) id).getARGB();
    }
}

// Skin values of our skin, and what an element with no keys at all gives.
const ReadColours kColours[] = {
    { juce::PopupMenu::backgroundColourId, 0xFF2C2C2C, 0xFF2C2C2C, "menu surface" },
    { juce::PopupMenu::textColourId, 0xFFF0F0F0, 0xFFF0F0F0, "menu text" },
    { juce::PopupMenu::headerTextColourId, 0xFFA6A6A6, 0xFFA6A6A6, "menu header" },
    { juce::PopupMenu::highlightedBackgroundColourId, 0xFF4A4A4A, 0xFF4A4A4A, "menu highlight" },
    { juce::PopupMenu::highlightedTextColourId, 0xFFFFFFFF, 0xFFFFFFFF, "menu highlighted text" },
    { 1, 0xFF5A5A5A, 0xFF5A5A5A, "menu border" },
    { juce::TooltipWindow::backgroundColourId, 0xFF3C3C3C, 0xFF3C3C3C, "tooltip fill" },
    { juce::TooltipWindow::outlineColourId, 0xFF5A5A5A, 0xFF5A5A5A, "tooltip border" },
    { juce::TooltipWindow::textColourId, 0xFFF0F0F0, 0xFFF0F0F0, "tooltip text" },
    { 5, 0xFF0F0F0F, 0xFF0F0F0F, "edit fill" },
    { 6, 0xFFF0F0F0, 0xFFF0F0F0, "edit text" },
    { 7, 0xFF00FFFF, 0xFF00FFFF, "edit border" },
    { 8, 0xFF1D5866, 0xFF1D5866, "edit highlight" },
    { juce::AlertWindow::backgroundColourId, 0xFF2C2C2C, 0xFF2C2C2C, "alert fill" },
    { juce::AlertWindow::textColourId, 0xFFF0F0F0, 0xFFF0F0F0, "alert text" },
    { juce::AlertWindow::outlineColourId, 0xFF5A5A5A, 0xFF5A5A5A, "alert border" },
    { juce::TextButton::buttonColourId, 0xFF3C3C3C, 0xFF3C3C3C, "button fill" },
    { juce::TextButton::textColourOffId, 0xFFF0F0F0, 0xFFF0F0F0, "button text" },
    { juce::TextButton::textColourOnId, 0xFFF0F0F0, 0xFFF0F0F0, "button text, on" },
    { 2, 0xFF5A5A5A, 0xFF5A5A5A, "button border" },
    { 3, 0xFFA6A6A6, 0xFFA6A6A6, "button focus" },
    { 9, 0xFF593B3D, 0xFF593B3D, "primary fill" },
    { 10, 0xFFCCBEBA, 0xFFF0F0F0, "primary text" },
    { juce::ToggleButton::textColourId, 0xFFF0F0F0, 0xFFF0F0F0, "check text" },
    { juce::ToggleButton::tickColourId, 0xFFF0F0F0, 0xFFF0F0F0, "tick" },
    { juce::ToggleButton::tickDisabledColourId, 0x80F0F0F0, 0x80F0F0F0, "disabled tick" },
    { juce::TextEditor::focusedOutlineColourId, 0xFFA6A6A6, 0xFFA6A6A6, "editor focus" },
    { 4, 0xFF1F1F1F, 0xFF1F1F1F, "check fill" },
};

TEST(ManagePopupLookAndFeel, ReadsOurSkinsColoursAndTheDefaultsOfMissingKeys)
{
    skin::SkinManager skin;
    ASSERT_TRUE(skin::LoadEditorSkin(skin).wasOk());
    const auto* ours = SkinPopupColours(skin);
    ASSERT_NE(ours, nullptr);
    const auto none = Element({});
    // An empty value counts as missing.
    const auto empty = Element({ { "surface", "" }, { "primaryButtonText", "" }, { "checkFill", "" } });
    // The skin's element runs once; the bare element and the one with empty values share the
    // default expectations. Primary text is the one colour row whose two values differ (0xFFCCBEBA
    // from the skin, 0xFFF0F0F0 by default), so that row and the tooltip numbers below tell the
    // two passes apart.
    for (const bool fromSkin : { true, false })
        for (const auto* element : fromSkin ? std::vector<const juce::XmlElement*> { ours }
                                            : std::vector<const juce::XmlElement*> { none.get(), empty.get() })
        {
            // A fresh look for each element, so that no colour of an earlier reading can stand in
            // for one that was not set.
            ManagePopupLookAndFeel look;
            const auto window = look.ReadColours(*element, &skin);
            // Holds for the element without keys too: the edit colours count as present when they
            // come from defaults.
            EXPECT_TRUE(window.editColoursPresent);
            for (const auto& c : kColours)
                EXPECT_EQ(juce::String::toHexString((int) ValueOf(look, window, c.id)),
                          juce::String::toHexString((int) (fromSkin ? c.skinValue : c.defaultValue)))
                    << c.what << (fromSkin ? " from our skin" : " by default");
            // The tooltip's padding and offset fall back to 0 without keys, which leaves its
            // placement as it is.
            EXPECT_EQ(look.m_tooltipPaddingX, fromSkin ? 4 : 0);
            EXPECT_EQ(look.m_tooltipPaddingY, fromSkin ? 3 : 0);
            EXPECT_EQ(look.m_tooltipOffsetY, fromSkin ? 8 : 0);
        }
}

TEST(ManagePopupLookAndFeel, TextBorderAndCheckTickCarryToTheColoursThatFollowThem)
{
    // Three distinct values, so each colour checked below shows which key it followed. No skin is
    // passed, which ReadColours accepts as null.
    const auto element = Element({ { "text", "FF112233" }, { "border", "FF445566" }, { "checkTick", "FF102030" } });
    ManagePopupLookAndFeel look;
    const auto window = look.ReadColours(*element, nullptr);
    for (const int id : { (int) juce::TooltipWindow::outlineColourId, (int) juce::AlertWindow::outlineColourId })
        EXPECT_EQ(look.findColour(id).getARGB(), 0xFF445566u) << id;
    EXPECT_EQ(look.GetButtonBorderColour().getARGB(), 0xFF445566u);
    EXPECT_EQ(look.GetPopupMenuBorderColour().getARGB(), 0xFF445566u);
    for (const int id : { (int) juce::TooltipWindow::textColourId, (int) juce::AlertWindow::textColourId,
                          (int) juce::TextButton::textColourOffId, (int) juce::ToggleButton::textColourId })
        EXPECT_EQ(look.findColour(id).getARGB(), 0xFF112233u) << id;
    EXPECT_EQ(window.editText.getARGB(), 0xFF112233u);
    // With no key of its own the primary button's text follows "text"; this is also why its
    // default in the table equals the menu text, 0xFFF0F0F0.
    EXPECT_EQ(window.primaryButtonText.getARGB(), 0xFF112233u);
    EXPECT_EQ(look.findColour(juce::ToggleButton::tickColourId).getARGB(), 0xFF102030u);
    // The disabled tick keeps the tick's red, green and blue and takes alpha 0x80: FF102030 gives
    // 80102030.
    EXPECT_EQ(look.findColour(juce::ToggleButton::tickDisabledColourId).getARGB(), 0x80102030u);

    // Here "checkTick" is missing, so the tick takes its colour from "checkText" and not from a
    // fixed default.
    const auto checkTextOnly = Element({ { "checkText", "FF0000AA" } });
    ManagePopupLookAndFeel followed;
    followed.ReadColours(*checkTextOnly, nullptr);
    EXPECT_EQ(followed.findColour(juce::ToggleButton::tickColourId).getARGB(), 0xFF0000AAu)
        << "the tick follows the check text";
}

// Our skin's popup look drawn into images: a text button in its states, a tick box and a menu's background.
class ManagePopupDrawing : public ::testing::Test
{
protected:
    // A fatal failure here makes googletest skip the test body, so the tests can draw without
    // checking the skin again.
    void SetUp() override
    {
        ASSERT_TRUE(skin::LoadEditorSkin(skin).wasOk());
        ASSERT_NE(SkinPopupColours(skin), nullptr);
        // The returned window colours are dropped: the drawings below use only what the look
        // itself holds.
        look.ReadColours(*SkinPopupColours(skin), &skin);
    }

    // Paints the component without a desktop window. It needs its bounds set first, since they
    // give the image its size.
    juce::Image Snapshot(juce::Component& c)
    {
        // The image starts fully transparent, so a half-transparent fill keeps its own alpha and
        // is not blended with a background.
        juce::Image image(juce::Image::ARGB, c.getWidth(), c.getHeight(), true);
        juce::Graphics g(image);
        c.paintEntireComponent(g, true);
        return image;
    }

    // Gives lower-case ARGB digits without a prefix, such as "ff5a5a5a". Leading zeros are not
    // written, so a fully transparent colour gives "0".
    static std::string Hex(juce::Colour c) { return juce::String::toHexString((int) c.getARGB()).toStdString(); }

    // Declared before look and therefore destroyed after it, so the skin outlives the look that
    // was given its address.
    skin::SkinManager skin;
    ManagePopupLookAndFeel look;
};

TEST_F(ManagePopupDrawing, TextButtonsShadeTheirFillByStateAndKeepTheBorder)
{
    struct Case
    {
        const char* state;
        juce::Button::ButtonState buttonState;
        bool enabled;
        juce::uint32 fill;
    };
    // The normal fill is 0x3C (60) per channel. Pressed it darkens to 0x2A (42), highlighted it
    // lightens to 0x5C (92), and disabled it stays 0x3C with alpha 0x80.
    const Case cases[] = {
        { "normal", juce::Button::buttonNormal, true, 0xFF3C3C3C },
        { "pressed", juce::Button::buttonDown, true, 0xFF2A2A2A },
        { "highlighted", juce::Button::buttonOver, true, 0xFF5C5C5C },
        { "disabled", juce::Button::buttonNormal, false, 0x803C3C3C },
    };
    for (const auto& c : cases)
    {
        juce::TextButton button;
        button.setLookAndFeel(&look);
        button.setBounds(0, 0, 60, 24);
        button.setEnabled(c.enabled);
        // The state is set directly, so no mouse has to hover over or press the button.
        button.setState(c.buttonState);
        const auto image = Snapshot(button);
        const auto centre = image.getPixelAt(30, 4);
        // The tolerances allow for premultiplied storage: at alpha 128 a channel of 60 is stored
        // as about 30 and comes back as 59 or 60.
        EXPECT_NEAR(centre.getAlpha(), (int) (c.fill >> 24), 2) << c.state;
        for (const auto& [got, wanted] : { std::pair<int, int> { centre.getRed(), (int) ((c.fill >> 16) & 0xFF) },
                                           { centre.getGreen(), (int) ((c.fill >> 8) & 0xFF) },
                                           { centre.getBlue(), (int) (c.fill & 0xFF) } })
            EXPECT_NEAR(got, wanted, 1) << c.state;
        // The middle of the left edge. The border must be the same opaque colour in all four
        // cases, even when the fill is half transparent.
        EXPECT_EQ(Hex(image.getPixelAt(0, 12)), Hex(look.GetButtonBorderColour())) << c.state;
        button.setLookAndFeel(nullptr);
    }
}

TEST_F(ManagePopupDrawing, TickBoxFillsOutlinesAndTicksInsideItsInsetBox)
{
    juce::ToggleButton toggle;
    toggle.setLookAndFeel(&look);
    // The same points are read with and without the tick, so a bright pixel in the second pass can
    // only come from the tick.
    for (const bool ticked : { false, true })
    {
        juce::Image image(juce::Image::ARGB, 16, 16, true);
        {
            // The context ends with this block, before pixels are read, so that drawing a native
            // renderer may hold back has reached the image.
            juce::Graphics g(image);
            look.drawTickBox(g, toggle, 0.0f, 0.0f, 16.0f, 16.0f, ticked, true, false, false);
        }
        EXPECT_EQ(image.getPixelAt(0, 0).getAlpha(), 0) << "the box starts one pixel in, with round corners";
        // A 1-pixel line centred on x = 1 covers 0.5 to 1.5, so it fills only half of pixel column
        // 0 and cannot be opaque there.
        EXPECT_LT(image.getPixelAt(0, 8).getAlpha(), 255) << "its 1-pixel outline is centred on x = 1";
        // This point lies inside the box but clear of the tick, so it shows the plain fill in both
        // passes.
        EXPECT_EQ(Hex(image.getPixelAt(12, 12)), Hex(look.GetCheckFillColour())) << ticked;
        // The tick's middle corner (6.88, 11.08) and a point on its long stroke.
        for (const auto& [x, y] : { std::pair<int, int> { 6, 10 }, { 9, 8 } })
        {
            const auto pixel = image.getPixelAt(x, y);
            if (ticked)
            {
                // Antialiasing mixes the tick (0xF0, brightness 0.94) with the fill (0x1F, 0.12),
                // so a threshold is used instead of an exact colour; 0.6 needs a little more than
                // half coverage.
                EXPECT_GT(pixel.getBrightness(), 0.6f) << x << "," << y;
            }
            else
            {
                EXPECT_EQ(Hex(pixel), Hex(look.GetCheckFillColour())) << x << "," << y;
            }
        }
    }
    toggle.setLookAndFeel(nullptr);
}

TEST_F(ManagePopupDrawing, MenusAreOutlinedInTheBorderColourAroundTheSurface)
{
    juce::Image image(juce::Image::ARGB, 50, 30, true);
    {
        juce::Graphics g(image);
        look.drawPopupMenuBackground(g, 50, 30);
    }
    // One corner and three edges; right and bottom are the last pixels, 50 - 1 = 49 and 30 - 1 =
    // 29. The corner must carry the border colour too, so the outline is not rounded.
    for (const auto& [x, y] : { std::pair<int, int> { 0, 0 }, { 49, 15 }, { 25, 29 }, { 0, 15 } })
        EXPECT_EQ(Hex(image.getPixelAt(x, y)), "ff5a5a5a") << x << "," << y;
    EXPECT_EQ(Hex(image.getPixelAt(25, 15)), "ff2c2c2c");
}

// The running window gives its menus, alerts and rename editor our skin's popup look.
TEST_F(ManagerOverRig, WindowTakesThePopupLookOfItsSkin)
{
    Connect();
    auto* look = manager->GetPopupLookAndFeel();
    ASSERT_NE(look, nullptr);
    // Child components without a look of their own inherit it from the window, as JUCE looks up
    // the parent chain.
    EXPECT_EQ(&manager->getLookAndFeel(), look);
    EXPECT_EQ(look->findColour(juce::PopupMenu::backgroundColourId).getARGB(), 0xFF2C2C2Cu);
    EXPECT_EQ(look->GetPopupMenuBorderColour().getARGB(), 0xFF5A5A5Au);
    EXPECT_TRUE(manager->GetPopupWindowColours().editColoursPresent);
    EXPECT_EQ(manager->GetPopupWindowColours().primaryButtonFill.getARGB(), 0xFF593B3Du);
}

// The application's tooltips take the window's look while it is shown: its colours, its padding (4, 3) and its
// offset; hidden, the window gives the tooltips the application's look back.
TEST_F(ManagerOverRig, TooltipsTakeThePopupLookWhileTheWindowIsShown)
{
    juce::TooltipWindow tips(nullptr, 1250);
    // The hook through which the window lends its look. It refers to the local tips, so it is
    // valid only while this test body runs.
    lendTooltipLook = [&tips](juce::LookAndFeel* look) { tips.setLookAndFeel(look); };
    Connect();
    auto* look = manager->GetPopupLookAndFeel();
    ASSERT_NE(look, nullptr);
    const juce::String tip = "Preset 001";
    // Left of and above the screen's centre (960, 540), where JUCE places a tip below and to the
    // right of the pointer. There is room on all sides, so the screen's edges do not change the
    // measured differences.
    const juce::Point<int> pointer(600, 500);
    const juce::Rectangle<int> screen(0, 0, 1920, 1080);
    // The baseline, measured before the window is shown. Comparing against it avoids fixed sizes,
    // which would depend on the font.
    const auto plain = tips.getLookAndFeel().getTooltipBounds(tip, pointer, screen);
    EXPECT_NE(&tips.getLookAndFeel(), look) << "hidden window lends nothing";

    ShowFilled(0);
    ASSERT_EQ(&tips.getLookAndFeel(), look);
    const auto lent = tips.getLookAndFeel().getTooltipBounds(tip, pointer, screen);
    // Padding counts on both sides: 2 * 4 = 8 in width here and 2 * 3 = 6 in height below.
    EXPECT_EQ(lent.getWidth(), plain.getWidth() + 8);
    EXPECT_EQ(lent.getHeight(), plain.getHeight() + 6);
    EXPECT_EQ(lent.getY(), plain.getY() + 8) << "below the pointer, moved down by the offset";

    tips.displayTip(pointer, tip);
    ASSERT_GT(tips.getWidth(), 10);
    juce::Image image(juce::Image::ARGB, tips.getWidth(), tips.getHeight(), true);
    {
        juce::Graphics g(image);
        tips.paintEntireComponent(g, true);
    }
    // Hiding keeps the component's size, which the next check still uses to find the middle of the
    // left edge.
    tips.hideTip();
    EXPECT_EQ(image.getPixelAt(0, tips.getHeight() / 2).getARGB(), 0xFF5A5A5Au) << "tooltipBorder";
    // Pixel (2, 2) is past the 1-pixel border but within the padding of 4 by 3, so no text can
    // cover it.
    EXPECT_EQ(image.getPixelAt(2, 2).getARGB(), 0xFF3C3C3Cu) << "tooltipBackground";

    manager->setVisible(false);
    EXPECT_NE(&tips.getLookAndFeel(), look);
    // The whole rectangle must match the baseline, so neither padding nor offset remains after the
    // look is returned.
    EXPECT_EQ(tips.getLookAndFeel().getTooltipBounds(tip, pointer, screen), plain);
}

// The window's alerts are drawn in its look, and the button it names as primary in the primary colours of its
// skin ("ff593b3d" on "ffccbeba"); other owners' alerts keep the application's look.
TEST_F(ManagerOverRig, AlertsDrawTheWindowsLookAndItsPrimaryButton)
{
    using Primary = app::UiPrompts::Primary;
    Connect();
    auto* look = manager->GetPopupLookAndFeel();
    ASSERT_NE(look, nullptr);
    juce::Component elsewhere;
    struct Case
    {
        const char* name;
        juce::Component* owner;
        Primary primary;
        juce::uint32 okFill;
        juce::uint32 okText;
        juce::uint32 background;
    };
    // The other owner's expected colours are read from the default look instead of being written
    // out, as they belong to the application and not to the skin.
    const auto& appLook = juce::LookAndFeel::getDefaultLookAndFeel();
    const Case cases[] = {
        { "manager, primary", manager, Primary::First, 0xFF593B3D, 0xFFCCBEBA, 0xFF2C2C2C },
        { "manager, no primary", manager, Primary::NoButton, 0xFF3C3C3C, 0xFFF0F0F0, 0xFF2C2C2C },
        { "other owner, primary", &elsewhere, Primary::First,
          appLook.findColour(juce::TextButton::buttonColourId).getARGB(),
          appLook.findColour(juce::TextButton::textColourOffId).getARGB(),
          appLook.findColour(juce::AlertWindow::backgroundColourId).getARGB() },
    };
    for (const auto& c : cases)
    {
        const auto alert = appui::CreatePromptAlert(
            { app::UiPrompts::Icon::Warning, "Corvane", "Discard the changes?", { "OK", "Cancel" } }, c.owner,
            c.primary);
        // Checks both directions: an alert owned by the window must use its look, and one owned by
        // another component must not.
        EXPECT_EQ(&alert->getLookAndFeel() == look, c.owner == manager) << c.name;
        juce::Array<juce::TextButton*> buttons;
        // Picks the text buttons out of the alert's children in child order. The checks rely on OK
        // coming first and Cancel second; the caption check below confirms the first.
        for (auto* child : alert->getChildren())
            if (auto* button = dynamic_cast<juce::TextButton*>(child))
                buttons.add(button);
        ASSERT_EQ(buttons.size(), 2) << c.name;
        auto* ok = buttons[0];
        EXPECT_EQ(ok->getButtonText(), "OK");
        EXPECT_EQ(ok->findColour(juce::TextButton::buttonColourId).getARGB(), c.okFill) << c.name;
        // Both text colours must change together, or the caption would differ between the button's
        // on and off states.
        EXPECT_EQ(ok->findColour(juce::TextButton::textColourOnId).getARGB(), c.okText) << c.name;
        EXPECT_EQ(ok->findColour(juce::TextButton::textColourOffId).getARGB(), c.okText) << c.name;
        if (c.owner != manager)
            continue;
        // Drawn: the alert's surface, the OK button's fill left of its text and the Cancel button's own fill.
        juce::Image image(juce::Image::ARGB, alert->getWidth(), alert->getHeight(), true);
        {
            juce::Graphics g(image);
            alert->paintEntireComponent(g, true);
        }
        EXPECT_EQ(image.getPixelAt(alert->getWidth() - 6, 40).getARGB(), c.background) << c.name;
        // A button's bounds are relative to the alert, which is also the image's origin, so they
        // can be used as pixel positions directly. Six pixels in is past the border.
        const auto okPixel = ok->getBounds().getPosition() + juce::Point<int>(6, ok->getHeight() / 2);
        EXPECT_EQ(image.getPixelAt(okPixel.x, okPixel.y).getARGB(), c.okFill) << c.name;
        const auto cancel = buttons[1]->getBounds().getPosition() + juce::Point<int>(6, buttons[1]->getHeight() / 2);
        // Cancel keeps the ordinary fill in both of the window's cases: naming a primary button
        // recolours that button alone.
        EXPECT_EQ(image.getPixelAt(cancel.x, cancel.y).getARGB(), 0xFF3C3C3Cu) << c.name;
    }
}

// Zoom: the window follows the content's width as one scaled piece; its panes keep their places inside it.
TEST_F(ManagerOverRig, ZoomScalesTheWindowAndKeepsItsPanes)
{
    Connect();
    ShowFilled(0);
    auto* browser = manager->Pane().GetBrowser();
    ASSERT_NE(browser, nullptr);
    // Bounds are in the parent's coordinates, before any transform of the window, so they stay
    // equal if zoom only scales and nothing is laid out anew.
    const auto browserBounds = browser->getBounds();
    const auto listBounds = manager->GetList()->getBounds();
    auto* content = window->GetContent();
    // Going back to 1.0 after 2.0 shows that the scale is worked out from the current width and
    // does not build up over resizes.
    for (const double scale : { 2.0, 1.0 })
    {
        const int width = (int) (mainwindow::MainContentComponent::kBaseWidth * scale);
        // The checks follow without a wait, so the window must take the new scale during this
        // call. Both scales are exact as floats, which lets the transforms be compared for
        // equality.
        content->setSize(width, (int) (mainwindow::MainContentComponent::kBaseHeight * scale));
        EXPECT_EQ(manager->getTransform(), juce::AffineTransform::scale((float) scale)) << scale;
        EXPECT_EQ(browser->getBounds(), browserBounds) << scale;
        EXPECT_EQ(manager->GetList()->getBounds(), listBounds) << scale;
    }
}
}
