/*
 * Loads the skin's menu bar and title bar sections and draws document-window title bars from them.
 * LoadTitlebarSkin reads the gradient and height and passes each widget element to
 * LoadTitlebarWidget, which sorts it by name into the status icon, the extra buttons or one of
 * three image sets. The library later calls createDocumentWindowButton and
 * positionDocumentWindowButtons, which both work from those sets, and drawDocumentWindowTitleBar
 * for the rest. The skin has to be read before a window makes its buttons, because a button copies
 * its pictures when it is made.
 */
#include "skin/lookandfeel/LookValueReaders.h"
#include "app/GuardedXml.h"
#include "skin/lookandfeel/LumLookAndFeel.h"

namespace skin
{
namespace
{
// The values match the button flags of juce::DocumentWindow, which the library passes to
// createDocumentWindowButton, so they can't be renumbered.
enum TitleButtonType
{
    kMinimise = 1,
    kMaximise = 2,
    kClose = 4
};

// An invalid image leaves the target as it was, so a set that is read again keeps its old picture
// where the new skin supplies none.
void SetImage(juce::DrawableImage& target, const juce::Image& image)
{
    if (image.isValid())
        target.setImage(image);
}

// Tooltip and position are overwritten on each call, while a picture changes only if a valid one
// is found. The "on" pictures are asked for only by the maximise button, which has two states.
void LoadImageSet(const LookValueReader& read, TitleBarImageSet& set, bool withOnStates)
{
    set.tooltip = read.Text("toolTip");
    set.x = read.Integer("positionX");
    set.y = read.Integer("positionY");
    SetImage(set.up, read.Image("upImage"));
    SetImage(set.over, read.Image("overImage"));
    SetImage(set.down, read.Image("downImage"));
    if (!withOnStates)
        return;
    SetImage(set.upOn, read.Image("upImageOn"));
    SetImage(set.overOn, read.Image("overImageOn"));
    SetImage(set.downOn, read.Image("downImageOn"));
}

// The rectangle starts at the origin and has the picture's pixel size, so without a picture it is
// empty.
juce::Rectangle<int> ImageBounds(const juce::DrawableImage& drawable)
{
    return drawable.getImage().getBounds();
}
}

// Does its own checks and can be called without any. If the skin isn't loaded or lacks the
// section, the record keeps its present values, at first the defaults from its constructor.
void LumLookAndFeel::LoadMenuBarSkin(const juce::String& sectionName, MenuBarLook& look)
{
    if (m_skin == nullptr || !m_skin->IsLoaded())
        return;
    const auto* section = m_skin->FindSection(sectionName);
    if (section == nullptr)
        return;
    const LookValueReader read(*m_skin, *section);
    look.topLevelTextColour = read.Colour("topLevelTextColor");
    look.selectedTopLevelTextColour = read.Colour("topLevelTextColorSelected");
    look.highlightColour = read.Colour("itemHighlightedColor");
    look.fontSize = read.Size("fontSize");
    look.font = read.Font("font", look.font).withHeight(look.fontSize);
    look.x = read.Integer("positionX");
    look.y = read.Integer("positionY");
    look.width = read.Integer("width");
    look.height = read.Integer("height");
}

void LumLookAndFeel::LoadTitlebarSkin()
{
    if (m_skin == nullptr)
        return;
    const auto* section = m_skin->FindSection("TitlebarSkin");
    if (section == nullptr)
        return;
    const LookValueReader read(*m_skin, *section);
    m_titleGradientTop = read.Colour("gradientTop");
    m_titleGradientBottom = read.Colour("gradientBtm");
    m_titleBarHeight = read.Integer("height");
    for (auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
        LoadTitlebarWidget(*widget);
}

// The builder supplied in m_imageButtonBuilder makes the button. It has to be set before the skin
// is read, since without it the result is null and the title bar gets no such button.
std::unique_ptr<juce::Button> LumLookAndFeel::BuildTitlebarButton(const juce::XmlElement& widget)
{
    if (!m_imageButtonBuilder)
        return nullptr;
    return m_imageButtonBuilder(*m_skin, widget, widget.getStringAttribute("name"));
}

// The names are compared exactly, and a widget with any other name is ignored. The connectedIcon
// element carries the status text's font, colour and size as well as the two icons.
void LumLookAndFeel::LoadTitlebarWidget(const juce::XmlElement& widget)
{
    const LookValueReader read(*m_skin, widget);
    const auto name = read.Text("name");
    if (name == "connectedIcon")
    {
        m_connectedIcon = read.Image("iconConnected");
        m_disconnectedIcon = read.Image("iconDisconnected");
        m_statusIconX = read.Integer("positionX");
        m_statusIconY = read.Integer("positionY");
        m_titleFont = read.Font("font", m_titleFont);
        m_titleColour = read.Colour("fontColor");
        m_titleFontSize = read.Size("fontSize");
    }
    else if (name == "pauseButton")
    {
        m_pauseButton = BuildTitlebarButton(widget);
        if (m_pauseButton != nullptr)
        {
            // A DrawableButton fills its background with this colour while it is toggled on; a
            // transparent one leaves just the pictures.
            m_pauseButton->setColour(juce::DrawableButton::backgroundOnColourId, juce::Colour(0x00000000));
            // A click doesn't flip the toggle state, so the button shows as on only when code sets
            // it.
            m_pauseButton->setClickingTogglesState(false);
            m_pauseButton->setWantsKeyboardFocus(false);
        }
    }
    else if (name == "settingsButton")
    {
        m_settingsButton = BuildTitlebarButton(widget);
    }
    else if (name == "netbookButton")
    {
        m_netbookButton = BuildTitlebarButton(widget);
        if (m_netbookButton != nullptr)
        {
            m_netbookButton->setWantsKeyboardFocus(false);
            // Remembers the x the button was built with, so that it is still known after the
            // button has been moved.
            m_netbookButtonX = m_netbookButton->getX();
        }
    }
    else if (name == "closeButton")
    {
        LoadImageSet(read, m_closeImages, false);
    }
    else if (name == "maximizeButton")
    {
        LoadImageSet(read, m_maximiseImages, true);
    }
    else if (name == "minimizeButton")
    {
        LoadImageSet(read, m_minimiseImages, false);
    }
}

// Serves two kinds of window. One whose name isn't kProductName gets its name centred on the bar
// and nothing more; the product's own window gets the icon and the connection state.
void LumLookAndFeel::drawDocumentWindowTitleBar(juce::DocumentWindow& window, juce::Graphics& g, int w, int h, int, int,
                                                const juce::Image* icon, bool)
{
    const bool active = window.isActiveWindow();
    const auto top = active ? m_titleGradientTop : m_titleGradientTop.contrasting(0.15f);
    const auto bottom = active ? m_titleGradientBottom : m_titleGradientBottom.contrasting(0.15f);
    g.setGradientFill(juce::ColourGradient(top, 0.0f, 0.0f, bottom, 0.0f, (float) h, false));
    g.fillAll();

    g.setColour(m_titleColour);
    auto font = m_titleFont;
    if (window.getName() != kProductName)
    {
        // The text follows the bar's height: a bar 30 px high gives 19.5.
        g.setFont(font.withHeight(0.65f * (float) h));
        g.setColour(juce::Colour(0xFFF5F5F5));
        g.drawText(window.getName(), 0, 0, w, h, juce::Justification::centred, true);
        return;
    }

    font.setHeight(m_titleFontSize);
    g.setFont(font);
    // Without an icon the status text is left out too.
    if (icon == nullptr)
        return;
    // The opacity stays in force for the text below, so an inactive window dims icon and status
    // alike.
    g.setOpacity(active ? 1.0f : 0.6f);
    // An invalid icon leaves this at 0, and the status text then starts at the icon's own x.
    int iconWidth = 0;
    if (icon->isValid())
    {
        g.drawImageAt(*icon, m_statusIconX, m_statusIconY);
        iconWidth = icon->getWidth();
    }
    const juce::String status = m_connected ? " Connected!" : " Disconnected!";
    // Rounded up, so that a width of 71.2 becomes 72 and the last letter isn't cut.
    const int textWidth = (int) std::ceil(font.getStringWidthFloat(status));
    g.drawText(status, m_statusIconX + iconWidth, 1, textWidth, h, juce::Justification::centredLeft, true);
}

// The library takes ownership of the button returned. A type other than the three known ones goes
// to the base class.
juce::Button* LumLookAndFeel::createDocumentWindowButton(int buttonType)
{
    const TitleBarImageSet* set = buttonType == kClose      ? &m_closeImages
                                  : buttonType == kMaximise ? &m_maximiseImages
                                  : buttonType == kMinimise ? &m_minimiseImages
                                                            : nullptr;
    if (set == nullptr)
        return LookAndFeel_V2::createDocumentWindowButton(buttonType);

    // ImageRaw draws pictures at their own size, which fits because positionDocumentWindowButtons
    // sizes each button to its "up" picture.
    auto* button = new juce::DrawableButton(set->tooltip, juce::DrawableButton::ImageRaw);
    // The first four pictures are normal, over, down and disabled, and the next four repeat them
    // for the toggled state. Disabled borrows the down picture. The other buttons have no toggled
    // pictures and reuse the plain ones.
    if (buttonType == kMaximise)
        button->setImages(&set->up, &set->over, &set->down, &set->down, &set->upOn, &set->overOn, &set->downOn,
                          nullptr);
    else
        button->setImages(&set->up, &set->over, &set->down, &set->down, &set->up, &set->over, &set->down, nullptr);
    return button;
}

void LumLookAndFeel::positionDocumentWindowButtons(juce::DocumentWindow&, int, int, int titleBarW, int,
                                                   juce::Button* minimiseButton, juce::Button* maximiseButton,
                                                   juce::Button* closeButton, bool)
{
    auto place = [titleBarW](juce::Button* button, const TitleBarImageSet& set) {
        // A window without this button passes null. The set's x is added to the bar's width, so it
        // is normally negative: a bar of 800 and x of -30 put the button at 770.
        if (button != nullptr)
            button->setBounds(ImageBounds(set.up).withPosition(titleBarW + set.x, set.y));
    };
    place(minimiseButton, m_minimiseImages);
    place(maximiseButton, m_maximiseImages);
    place(closeButton, m_closeImages);
}
}
