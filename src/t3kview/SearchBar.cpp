#include "t3kview/SearchBar.h"
#include "t3kview/BrowserColours.h"

namespace t3kview
{
SearchBar::SearchBar()
{
    m_field.setTextToShowWhenEmpty("Search NAM captures", colours::textMuted);
    m_field.setFont(18.0f);
    m_field.setColour(juce::TextEditor::backgroundColourId, colours::panel);
    m_field.setColour(juce::TextEditor::textColourId, colours::text);
    m_field.setColour(juce::TextEditor::outlineColourId, colours::rowLine);
    m_field.setIndents(16, 12);
    m_field.setTitle("Search");
    m_field.onReturnKey = [this] {
        if (onSearch)
            onSearch();
    };
    m_button.setColour(juce::TextButton::buttonColourId, colours::accent);
    m_button.setColour(juce::TextButton::textColourOffId, colours::text);
    m_button.onClick = [this] {
        if (onSearch)
            onSearch();
    };
    addAndMakeVisible(m_field);
    addAndMakeVisible(m_button);
    int number = 0;
    for (auto* tab : { &m_searchTab, &m_discoverTab })
    {
        tab->setClickingTogglesState(false);
        tab->setColour(juce::TextButton::buttonColourId, juce::Colours::transparentBlack);
        tab->setColour(juce::TextButton::buttonOnColourId, colours::panel);
        tab->setColour(juce::TextButton::textColourOffId, colours::textMuted);
        tab->setColour(juce::TextButton::textColourOnId, colours::text);
        tab->onClick = [this, number] {
            if (onTab)
                onTab(number);
        };
        addAndMakeVisible(*tab);
        ++number;
    }
    SetTab(0);
    setSize(1280, kHeight);
}

void SearchBar::SetTab(int tab)
{
    if (tab < 0 || tab > 1)
        return;
    m_tab = tab;
    m_searchTab.setToggleState(tab == 0, juce::dontSendNotification);
    m_discoverTab.setToggleState(tab == 1, juce::dontSendNotification);
}

void SearchBar::SetAccount(bool signedIn, const juce::String& name)
{
    m_account = signedIn ? (name.isNotEmpty() ? "Signed in as " + name : juce::String("Signed in")) : "Not signed in";
    repaint();
}

void SearchBar::SetSummary(const SearchSummary& summary)
{
    m_summary = summary;
    repaint();
}

void SearchBar::paint(juce::Graphics& g)
{
    g.setColour(colours::text);
    g.setFont(juce::Font(26.0f, juce::Font::bold));
    g.drawText("TONE3000", 40, 20, 300, 40, juce::Justification::centredLeft);
    g.setFont(14.0f);
    g.setColour(colours::textMuted);
    g.drawText(m_account, getWidth() - 440, 20, 400, 40, juce::Justification::centredRight, true);
    g.setFont(15.0f);
    g.drawText(m_summary.Line(), 40, 126, getWidth() - 80, 24, juce::Justification::centredLeft, true);
}

void SearchBar::resized()
{
    m_searchTab.setBounds(240, 24, 110, 32);
    m_discoverTab.setBounds(356, 24, 110, 32);
    m_field.setBounds(40, 72, getWidth() - 80 - 136, 44);
    m_button.setBounds(getWidth() - 40 - 120, 72, 120, 44);
}
}
