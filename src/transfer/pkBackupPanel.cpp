/*
 * Builds the frame around a backup panel's options from a skin section and routes its buttons.
 * InitializeSkinComponents can run again: it drops the old buttons and heading, creates new ones
 * and reads the layout and colours that StyleOption, AddDescription, LayoutColumn and paint work
 * from. Toggles styled before such a rebuild keep their look until StyleOption is called on them
 * again. Clicks on OK and Cancel pass a check and then go to the listener, while the three
 * selection buttons end in SetAll, which the derived panel supplies.
 */
#include "transfer/pkBackupPanel.h"
#include "app/GuardedXml.h"
#include "controls/LabelBuilder.h"
#include "controls/LabelProps.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"
#include "transfer/PakrunButtonBuilder.h"
#include <cstdlib>

namespace transfer
{
pkBackupPanel::pkBackupPanel(const skin::SkinManager* skin) : m_skin(skin)
{
    setName("backupPanel");
    setSize(kWidth, kHeight);
    // Named with its class because a virtual call in a constructor does not reach an override: a
    // derived panel's own version has to be run by that panel.
    pkBackupPanel::InitializeSkinComponents(skin);
}

void pkBackupPanel::DeleteFrameComponents()
{
    for (auto* slot : { &m_okay, &m_cancel, &m_selectAll, &m_deselectAll, &m_invert })
        if (*slot != nullptr)
        {
            (*slot)->removeListener(this);
            slot->reset();
        }
    m_heading.reset();
}

void pkBackupPanel::InitializeSkinComponents(const skin::SkinManager* skin)
{
    m_skin = skin;
    // The old parts go before the skin is checked, so a rebuild without a skin root or section
    // leaves a frame with no buttons. Layout values and colours are not reset: what the new skin
    // omits keeps its earlier value.
    DeleteFrameComponents();
    if (m_skin == nullptr || m_skin->GetRoot() == nullptr)
        return;
    if (const auto* fonts = m_skin->FindSection("FontsSkin"))
    {
        m_regular = m_skin->GetTypeface(fonts->getStringAttribute("regular"));
        m_bold = m_skin->GetTypeface(fonts->getStringAttribute("bold"));
    }
    const auto* section = m_skin->FindSection("pkBackupPanel");
    if (section == nullptr)
        return;
    const std::pair<const char*, std::unique_ptr<juce::Button>*> buttons[] = {
        { "btnOkay", &m_okay },           { "btnCancel", &m_cancel },
        { "btnSelectAll", &m_selectAll }, { "btnDeselectAll", &m_deselectAll },
        { "btnInvert", &m_invert },
    };
    for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
    {
        const auto name = widget->getStringAttribute("name");
        for (const auto& [buttonName, slot] : buttons)
            if (name == buttonName)
            {
                // A second widget of the same name replaces the first, whose listener is removed
                // before the assignment deletes it.
                if (*slot != nullptr)
                    (*slot)->removeListener(this);
                *slot = BuildPakrunButtonFromWidget(m_skin, widget);
                // Found by what it says ("transfer.backup.DeselectAll"), as the player knows it.
                (*slot)->setComponentID("transfer.backup." + widget->getStringAttribute("text").removeCharacters(" "));
                (*slot)->addListener(this);
                addAndMakeVisible(**slot);
            }
        if (name == "heading")
        {
            controls::LabelProps props;
            controls::ReadLabelProps(m_skin, widget, props);
            m_heading = controls::CreateLabel(props);
            m_heading->setComponentID("transfer.backup.heading");
            addAndMakeVisible(*m_heading);
        }
        else if (name == "layout")
        {
            // Numbers count by their leading digits; text without any reads as 0.
            const auto read = [widget](const char* key, int& value) {
                // An absent attribute leaves the present value alone, whereas one that is there
                // but empty sets it to 0.
                if (widget->hasAttribute(key))
                    value = std::atoi(widget->getStringAttribute(key).toRawUTF8());
            };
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
            const auto readColour = [widget](const char* key, juce::Colour& colour) {
                if (widget->getStringAttribute(key).isNotEmpty())
                    colour = skin::GetSkinColour(widget->getStringAttribute(key));
            };
            readColour("dividerColor", m_layout.dividerColor);
            readColour("optionColor", m_optionColour);
            readColour("descriptionColor", m_descriptionColour);
        }
    }
}

juce::Font pkBackupPanel::MakeFont(bool bold, float height) const
{
    const auto typeface = bold ? m_bold : m_regular;
    // Without a skin typeface the default font is used at the same height, so text can still be
    // measured and drawn.
    return typeface != nullptr ? juce::Font(typeface).withHeight(height) : juce::Font(height);
}

void pkBackupPanel::StyleOption(juce::ToggleButton& toggle) const
{
    toggle.setColour(juce::ToggleButton::textColourId, m_optionColour);
    toggle.setColour(juce::ToggleButton::tickColourId, juce::Colour(0xffe6e6e6));
    toggle.setColour(0x1000206, juce::Colours::transparentBlack);
    const auto width = MakeFont(false, 16.4f).getStringWidthFloat(toggle.getButtonText());
    // The width is rounded up so that the text is not cut short: 80.3 gives 81 + 24 = 105.
    toggle.setSize(static_cast<int>(std::ceil(width)) + 24, m_layout.optionHeight);
}

std::unique_ptr<pkPanelText> pkBackupPanel::AddDescription(const juce::String& text)
{
    auto description = std::make_unique<pkPanelText>(text, MakeFont(false, 14.1f), m_descriptionColour, 16);
    addAndMakeVisible(*description);
    return description;
}

// The two lists are matched by index. The array returns null past its end, so a shorter
// description list just leaves the later options without one. As bottom is only ever raised, the
// same variable can be passed for one column after another to get the lowest edge of all.
void pkBackupPanel::LayoutColumn(const juce::Array<juce::Component*>& options,
                                 const juce::Array<pkPanelText*>& descriptions, int x, int descWidth, int& bottom)
{
    int y = m_layout.yGrid;
    for (int i = 0; i < options.size(); ++i)
    {
        auto* option = options[i];
        auto* description = descriptions[i];
        // A hidden option takes its description with it and uses no room: y stays, so the next
        // shown option moves up into its place.
        if (option == nullptr || !option->isVisible())
        {
            if (description != nullptr)
                description->setVisible(false);
            continue;
        }
        option->setTopLeftPosition(x, y);
        bottom = juce::jmax(bottom, y + option->getHeight());
        int lines = 0;
        if (description != nullptr)
        {
            lines = description->GetLineCount();
            description->setBounds(x + m_layout.descX, y + m_layout.descY, descWidth,
                                   lines * description->GetLineHeight());
            description->setVisible(true);
            bottom = juce::jmax(bottom, description->getBottom());
        }
        // Rows advance in whole pitches, with description lines counted in pairs, rounded up. At
        // pitch 28 an option at y 96 with 2 lines gives (3 / 2 + 1) * 28 = 56, so the next stands
        // at 152; with 3 lines it stands at 180, and with none at 124.
        y += ((lines + 1) / 2 + 1) * m_layout.pitch;
    }
}

void pkBackupPanel::SetFrameButtonsEnabled(bool enabled)
{
    // OK and Cancel are left out, so this does not change whether the panel can be confirmed or
    // cancelled.
    for (auto* button : { m_selectAll.get(), m_deselectAll.get(), m_invert.get() })
        if (button != nullptr)
            button->setEnabled(enabled);
}

juce::Button* pkBackupPanel::FindFrameButton(const juce::String& text) const
{
    for (auto* button : { m_selectAll.get(), m_deselectAll.get(), m_invert.get(), m_cancel.get(), m_okay.get() })
        if (button != nullptr && (button->getButtonText() == text || button->getName() == text))
            return button;
    return nullptr;
}

void pkBackupPanel::buttonClicked(juce::Button* button)
{
    // A button the skin did not supply is a null slot, which a null argument would match in the
    // comparisons below.
    if (button == nullptr)
        return;
    if (button == m_okay.get())
    {
        // Validate comes first and runs even when there is no listener, so its message to the
        // player does not depend on one.
        if (Validate() && m_listener != nullptr)
            m_listener->panelOkay(this);
    }
    else if (button == m_cancel.get())
    {
        if (CanCancel() && m_listener != nullptr)
            m_listener->panelCancel(this);
    }
    else if (button == m_selectAll.get())
        SetAll(1);
    else if (button == m_deselectAll.get())
        SetAll(0);
    else if (button == m_invert.get())
        SetAll(-1);
}

void pkBackupPanel::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff1a1a1a));
    g.setColour(m_layout.dividerColor);
    // A negative position means no top divider; the bottom one is drawn regardless.
    if (m_topDividerY >= 0)
        g.fillRect(m_layout.xDivider, m_topDividerY, m_layout.wDivider, 1);
    g.fillRect(m_layout.xDivider, m_layout.yBottomDivider, m_layout.wDivider, 1);
}
}
