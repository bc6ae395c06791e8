#include "onlineui/exchange/ExchangeDetails.h"
#include "online/exchange/DetailTexts.h"

namespace onlineui::exchange
{
ExchangeDetails::ExchangeDetails()
{
    const std::pair<juce::Button*, int> buttons[] = {
        { &m_previous, Previous },         { &m_next, Next }, { &m_audition, Audition }, { &m_saveToDisk, SaveToDisk },
        { &m_saveToDevice, SaveToDevice },
    };
    for (const auto& [button, action] : buttons)
    {
        button->onClick = [this, code = action] {
            if (onAction)
                onAction(code);
        };
        addAndMakeVisible(*button);
    }
    for (auto* label : { &m_counter, &m_auditionTo, &m_name, &m_author, &m_lines[0], &m_lines[1], &m_lines[2] })
    {
        label->setColour(juce::Label::textColourId, juce::Colours::white);
        addAndMakeVisible(*label);
    }
    m_name.setFont(juce::Font(18.0f, juce::Font::bold));
    m_auto.setColour(juce::ToggleButton::textColourId, juce::Colours::white);
    addAndMakeVisible(m_auto);
    addAndMakeVisible(m_target);
    SetScratchpadCount(1);
    SetAuditionTargetVisible(false);
    m_description.setMultiLine(true, true);
    m_description.setReadOnly(true);
    m_description.setCaretVisible(false);
    addAndMakeVisible(m_description);
}

void ExchangeDetails::ShowItem(const online::exchange::TulvarChangeItem& item, online::exchange::ItemKind kind)
{
    const auto texts = online::exchange::DetailTextsOf(item, kind);
    m_name.setText(texts.name, juce::dontSendNotification);
    m_author.setText(texts.author, juce::dontSendNotification);
    for (int i = 0; i < 3; ++i)
        m_lines[i].setText(texts.lines[i], juce::dontSendNotification);
    m_description.setText(texts.description, false);
}

void ExchangeDetails::ClearItem()
{
    for (auto* label : { &m_name, &m_author, &m_lines[0], &m_lines[1], &m_lines[2] })
        label->setText({}, juce::dontSendNotification);
    m_description.setText({}, false);
}

void ExchangeDetails::SetScratchpadCount(int count)
{
    const int chosen = juce::jmax(1, m_target.getSelectedId());
    m_target.clear(juce::dontSendNotification);
    for (int slot = 1; slot <= juce::jmax(1, count); ++slot)
        m_target.addItem("Scratchpad " + juce::String(slot), slot);
    m_target.setSelectedId(juce::jmin(chosen, juce::jmax(1, count)), juce::dontSendNotification);
}

void ExchangeDetails::SetAuditionTargetVisible(bool visible)
{
    m_auditionTo.setVisible(visible);
    m_target.setVisible(visible);
}

void ExchangeDetails::resized()
{
    auto row = getLocalBounds().reduced(8).removeFromTop(28);
    for (auto* button : { &m_previous, &m_next })
        button->setBounds(row.removeFromLeft(70).reduced(2, 0));
    m_counter.setBounds(row.removeFromLeft(110));
    m_auditionTo.setBounds(row.removeFromLeft(90));
    m_target.setBounds(row.removeFromLeft(130).reduced(2, 0));
    m_auto.setBounds(row.removeFromLeft(70));
    for (auto* button : { &m_audition, &m_saveToDisk, &m_saveToDevice })
        button->setBounds(row.removeFromLeft(125).reduced(2, 0));

    auto body = getLocalBounds().reduced(8).withTrimmedTop(36);
    auto left = body.removeFromLeft(body.getWidth() / 2);
    m_name.setBounds(left.removeFromTop(26));
    for (auto* label : { &m_author, &m_lines[0], &m_lines[1], &m_lines[2] })
        label->setBounds(left.removeFromTop(22));
    m_description.setBounds(body.reduced(4, 0));
}

void ExchangeDetails::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xFF2A2D31));
    g.setColour(juce::Colours::grey);
    g.fillRect(getLocalBounds().removeFromTop(1));
}
}
