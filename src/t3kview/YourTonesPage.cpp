#include "t3kview/YourTonesPage.h"
#include "t3b/Look.h"
#include "t3b/Colours.h"
#include "t3kview/SearchTexts.h"

namespace t3kview
{
YourTonesPage::YourTonesPage()
{
    setTitle("Your tones");
    for (int kind = 0; kind < kYourTonesKindCount; ++kind)
    {
        auto chip = std::make_unique<juce::TextButton>(YourTonesChipText(kind));
        chip->setComponentID("t3k.yourTones.chip." + juce::String(kind));
        chip->setClickingTogglesState(false);
        chip->setColour(juce::TextButton::buttonColourId, t3b::colours::panelFill);
        chip->setColour(juce::TextButton::buttonOnColourId, t3b::colours::accent);
        chip->setColour(juce::TextButton::textColourOffId, t3b::colours::textMuted);
        chip->setColour(juce::TextButton::textColourOnId, t3b::colours::textPrimary);
        chip->setToggleState(kind == 0, juce::dontSendNotification);
        chip->onClick = [this, kind] { ChooseKind(kind); };
        addAndMakeVisible(*chip);
        m_chips.push_back(std::move(chip));
    }
    addAndMakeVisible(m_list);
    setSize(1280, 1);
    Layout();
}

void YourTonesPage::ChooseKind(int kind)
{
    if (kind < 0 || kind >= kYourTonesKindCount || kind == m_kind)
        return;
    m_kind = kind;
    for (int k = 0; k < kYourTonesKindCount; ++k)
        m_chips[(size_t) k]->setToggleState(k == kind, juce::dontSendNotification);
    if (onFilterChanged)
        onFilterChanged();
}

void YourTonesPage::Layout()
{
    const int width = getWidth() > 0 ? getWidth() : 1280;
    int x = 21;
    const auto font = t3b::UiFont(t3b::Plain, 16.0f);
    for (auto& chip : m_chips)
    {
        const int w = (int) std::ceil(font.getStringWidthFloat(chip->getButtonText())) + 32;
        chip->setBounds(x, 16, w, 40);
        x += w + 8;
    }
    m_list.setBounds(0, kListTop, width, juce::jmax(1, m_list.getHeight()));
    m_list.Layout();
    setSize(width, m_list.getBottom());
    repaint();
}

void YourTonesPage::paint(juce::Graphics& g)
{
    if (summary.isEmpty())
        return;
    const int x = m_chips.back()->getRight() + 24;
    g.setColour(t3b::colours::textMuted);
    g.setFont(t3b::UiFont(t3b::Plain, 16.0f));
    g.drawText(summary, x, 16, 1259 - x, 40, juce::Justification::centredRight, true);
}
}
