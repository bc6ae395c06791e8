#include "transfer/pkBackupPanel.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"

namespace transfer
{
pkBackupPanel::pkBackupPanel(const skin::SkinManager* skin) : m_skin(skin)
{
    setName("backupPanel");
    m_heading.setText("CHOOSE WHAT TO BACK UP", juce::dontSendNotification);
    m_heading.setFont(juce::Font(18.0f, juce::Font::bold));
    m_heading.setColour(juce::Label::textColourId, juce::Colour(0xffd2d2d2));
    addAndMakeVisible(m_heading);
    for (auto* button : { &m_selectAll, &m_deselectAll, &m_invert, &m_cancel, &m_okay })
    {
        button->setName(button->getButtonText());
        button->setComponentID("transfer.backup." + button->getButtonText().removeCharacters(" "));
        button->addListener(this);
        addAndMakeVisible(*button);
    }
    setSize(kWidth, kHeight);
    ReadFrameSection();
}

void pkBackupPanel::ReadFrameSection()
{
    const auto* root = m_skin != nullptr ? m_skin->GetRoot() : nullptr;
    if (root == nullptr)
        return;
    for (const auto* section : root->getChildIterator())
    {
        if (!section->getTagName().equalsIgnoreCase("pkBackupPanel"))
            continue;
        for (const auto* widget : section->getChildIterator())
        {
            if (!widget->getTagName().equalsIgnoreCase("Widget") || widget->getStringAttribute("name") != "layout")
                continue;
            const auto read = [widget](const char* name, int& value) { value = widget->getIntAttribute(name, value); };
            read("xLeft", m_layout.xLeft);
            read("xRight", m_layout.xRight);
            read("yGrid", m_layout.yGrid);
            read("pitch", m_layout.pitch);
            read("gap", m_layout.gap);
            read("xDivider", m_layout.xDivider);
            read("wDivider", m_layout.wDivider);
            read("yBottomDivider", m_layout.yBottomDivider);
            read("descX", m_layout.descX);
            read("descY", m_layout.descY);
            read("descWidthLeft", m_layout.descWidthLeft);
            read("descWidthRight", m_layout.descWidthRight);
            read("xRadio", m_layout.xRadio);
            read("optionHeight", m_layout.optionHeight);
            if (widget->hasAttribute("dividerColor"))
                m_layout.dividerColor = skin::GetSkinColour(widget->getStringAttribute("dividerColor"));
        }
    }
}

void pkBackupPanel::StyleOption(juce::ToggleButton& toggle)
{
    toggle.setColour(juce::ToggleButton::textColourId, juce::Colour(0xffd2d2d2));
    toggle.setColour(juce::ToggleButton::tickColourId, juce::Colour(0xff7e90f9));
    const juce::Font font(15.0f);
    const auto lines = juce::StringArray::fromLines(toggle.getButtonText());
    int width = 0;
    for (const auto& line : lines)
        width = juce::jmax(width, font.getStringWidth(line));
    toggle.setSize(width + 24 + 8, 22);
}

void pkBackupPanel::LayoutColumn(const juce::Array<juce::Component*>& toggles,
                                 const juce::Array<juce::Component*>& descriptions, int x, int descWidth, int& bottom)
{
    int y = m_layout.yGrid;
    for (int i = 0; i < toggles.size(); ++i)
    {
        auto* toggle = toggles[i];
        if (toggle == nullptr || !toggle->isVisible())
            continue;
        toggle->setTopLeftPosition(x, y);
        y += m_layout.pitch;
        if (auto* description = descriptions[i])
        {
            description->setBounds(x + m_layout.descX, toggle->getY() + m_layout.descY, descWidth, 36);
            y = description->getBottom() + m_layout.gap / 2;
        }
        bottom = juce::jmax(bottom, y);
    }
}

void pkBackupPanel::SetFrameButtonsEnabled(bool enabled)
{
    for (auto* button : { &m_selectAll, &m_deselectAll, &m_invert })
        button->setEnabled(enabled);
}

juce::Button* pkBackupPanel::FindFrameButton(const juce::String& text) const
{
    for (auto* button : { &m_selectAll, &m_deselectAll, &m_invert, &m_cancel, &m_okay })
        if (button->getButtonText() == text)
            return const_cast<juce::TextButton*>(button);
    return nullptr;
}

void pkBackupPanel::buttonClicked(juce::Button* button)
{
    if (button == &m_selectAll)
        SetAll(1);
    else if (button == &m_deselectAll)
        SetAll(0);
    else if (button == &m_invert)
        SetAll(-1);
    else if (button == &m_cancel && CanCancel() && m_listener != nullptr)
        m_listener->panelCancel(this);
    else if (button == &m_okay && Validate() && m_listener != nullptr)
        m_listener->panelOkay(this);
}

void pkBackupPanel::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff1a1a1a));
    g.setColour(m_layout.dividerColor);
    if (m_topDividerY >= 0)
        g.fillRect(m_layout.xDivider, m_topDividerY, m_layout.wDivider, 1);
    g.fillRect(m_layout.xDivider, m_layout.yBottomDivider, m_layout.wDivider, 1);
}

void pkBackupPanel::resized()
{
    m_heading.setBounds(m_layout.xRadio, 16, 400, 28);
    const int y = m_layout.yBottomDivider + 18;
    m_selectAll.setBounds(m_layout.xRadio, y, 96, 28);
    m_deselectAll.setBounds(m_layout.xRadio + 104, y, 104, 28);
    m_invert.setBounds(m_layout.xRadio + 216, y, 80, 28);
    m_cancel.setBounds(getWidth() - 25 - 192, y, 90, 28);
    m_okay.setBounds(getWidth() - 25 - 90, y, 90, 28);
}
}
