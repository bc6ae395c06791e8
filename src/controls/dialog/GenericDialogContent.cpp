/*
 * Lays out and paints the content of a simple message dialog and closes its window on a key or a
 * button click. UpdateLayout works out rectangles from the public fields and resizes the
 * component, and paint uses those stored results, so a changed field needs another UpdateLayout.
 * Key presses arrive directly or through a listener on the top-level component, which is moved
 * whenever the parent hierarchy changes.
 */
#include "controls/dialog/GenericDialogContent.h"
#include "controls/ParamBinding.h"

GenericDialogContent::~GenericDialogContent()
{
    // The window may outlive the content and would keep a dangling listener. If the window went
    // first, the SafePointer is already null.
    if (m_keyWindow != nullptr)
        m_keyWindow->removeKeyListener(this);
    buttonComponent.reset();
    linkComponent.reset();
}

juce::Image* GenericDialogContent::IconImage(int kind)
{
    return (kind >= 1 && kind <= 6) ? &icons[(size_t) (kind - 1)] : nullptr;
}

juce::Font GenericDialogContent::MessageFont() const
{
    return textFont.withHeight(textFontSize);
}

void GenericDialogContent::UpdateLayout()
{
    logoRect = textRect = linkRect = buttonRect = {};
    iconWidth = iconHeight = 0;
    if (!skinned)
    {
        repaint();
        return;
    }
    // Line breaks plus 3, so the text gets two spare rows: "a\nb" has one break and takes 4 rows
    // for its 2 lines.
    const int rows = message.isEmpty() ? 2 : message.length() - message.removeCharacters("\n").length() + 3;
    const auto font = MessageFont();
    int widest = 0;
    for (const auto& line : juce::StringArray::fromTokens(message, "\n", {}))
        widest = juce::jmax(widest, line.isEmpty() ? 0 : (int) std::ceil(font.getStringWidthFloat(line)));
    if (auto* icon = IconImage(iconKind))
    {
        iconWidth = icon->getWidth();
        iconHeight = icon->getHeight();
    }
    // Wide enough for the longest line and the link.
    const bool linkShown = linkComponent != nullptr && linkComponent->isVisible();
    // Icon width is reserved on both sides to keep the message centred. A 200 wide line with a 32
    // wide icon needs 274; a 300 wide link raises that to 320. Including getWidth() means a
    // repeated layout never narrows the content.
    const int width =
        juce::jmax(widest + 2 * iconWidth + 10, linkShown ? linkComponent->getWidth() + 20 : 0, getWidth());
    if (showLogo)
        logoRect = logoBounds;
    textRect.setHeight((int) ((float) rows * textFontSize));
    // The icon margins apply only without a logo: at width 274 and icon width 32 the text is 210
    // wide and starts at 32.
    textRect.setWidth(width - ((iconKind != 0 && !showLogo) ? 2 * iconWidth : 0));
    int y = yOffsetImage;
    if (showLogo)
    {
        logoRect.setPosition(juce::jmax(0, width / 2 - logoRect.getWidth() / 2), y);
        y += logoRect.getHeight();
        textRect.setX(0);
    }
    else
        textRect.setX(iconKind != 0 ? iconWidth : 0);
    textRect.setY(y);
    y += textRect.getHeight();
    if (linkShown)
    {
        linkRect = linkComponent->getBounds().withPosition(juce::jmax(0, width / 2 - linkComponent->getWidth() / 2), y);
        linkComponent->setBounds(linkRect);
        // Leaves a gap of one text height under the link.
        y += (int) (textFontSize + (float) linkComponent->getHeight());
    }
    int buttonHeight = 0;
    if (buttonComponent != nullptr)
    {
        buttonRect =
            buttonComponent->getBounds().withPosition(juce::jmax(0, width / 2 - buttonComponent->getWidth() / 2), y);
        buttonComponent->setBounds(buttonRect);
        buttonHeight = buttonComponent->getHeight();
    }
    // y already includes the top offset, and adding it again leaves an equal margin below. With
    // offset 10, an icon 48 high and a column ending at 40, the height is 58, just enough for the
    // icon drawn from 10.
    setSize(width, juce::jmax(iconHeight, y + buttonHeight) + yOffsetImage);
    repaint();
}

void GenericDialogContent::paint(juce::Graphics& g)
{
    g.fillAll(skinned ? backgroundColour : juce::Colour::fromRGB(130, 131, 132));
    if (skinned)
    {
        if (auto* icon = IconImage(iconKind); icon != nullptr && icon->isValid())
            g.drawImage(*icon, juce::Rectangle<int>(0, yOffsetImage, iconWidth, iconHeight).toFloat());
        if (showLogo && logoImage.isValid())
            g.drawImage(logoImage, logoRect.toFloat());
        g.setColour(textColour);
        g.setFont(MessageFont());
    }
    else
        g.setColour(juce::Colour(0xFF000000));
    // High enough that the line count doesn't limit the message.
    constexpr int kNoLineLimit = 1 << 16;
    g.drawFittedText(message, textRect, juce::Justification::centred, kNoLineLimit, 0.0f);
}

void GenericDialogContent::CloseDialog()
{
    if (auto* dialog = findParentComponentOfClass<juce::DialogWindow>())
        dialog->closeButtonPressed();
}

void GenericDialogContent::parentHierarchyChanged()
{
    ListenToWindowKeys();
}

void GenericDialogContent::ListenToWindowKeys()
{
    auto* window = getTopLevelComponent();
    // getTopLevelComponent returns the component itself when it has no parent; that counts as
    // having no window.
    if (window == this)
        window = nullptr;
    if (window == m_keyWindow.getComponent())
        return;
    if (m_keyWindow != nullptr)
        m_keyWindow->removeKeyListener(this);
    m_keyWindow = window;
    if (window != nullptr)
        window->addKeyListener(this);
}

bool GenericDialogContent::keyPressed(const juce::KeyPress& key, juce::Component*)
{
    return keyPressed(key);
}

bool GenericDialogContent::keyPressed(const juce::KeyPress& key)
{
    const int code = key.getKeyCode();
    if (code != juce::KeyPress::returnKey && code != juce::KeyPress::spaceKey && code != juce::KeyPress::escapeKey)
        return false;
    CloseDialog();
    return true;
}

void GenericDialogContent::ParamValueChanged(LUMEffectParam& widget, const ParamWireValue&)
{
    // Compares component identity, so other widgets bound to this content don't close the dialog.
    if (buttonComponent != nullptr && widget.AsComponent() == buttonComponent.get())
        CloseDialog();
}
