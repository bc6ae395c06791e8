#include "t3kview/SearchBar.h"
#include "t3kview/BrowserColours.h"
#include "t3b/Assets.h"

namespace t3kview
{
MenuButton::MenuButton(const juce::String& title) : juce::Button(title)
{
    setTitle(title);
    setWantsKeyboardFocus(true);
}

void MenuButton::paintButton(juce::Graphics& g, bool highlighted, bool down)
{
    const auto area = getLocalBounds().toFloat().reduced(0.5f);
    g.setColour(open || down ? colours::rowHover : (highlighted ? colours::rowHover : colours::panel));
    g.fillRoundedRectangle(area, 6.0f);
    g.setColour(hasKeyboardFocus(false) ? colours::accent : colours::rowLine);
    g.drawRoundedRectangle(area, 6.0f, 1.0f);
    g.setColour(colours::text);
    g.setFont(14.0f);
    g.drawText(getButtonText(), 12, 0, getWidth() - 36, getHeight(), juce::Justification::centredLeft, true);
    const float cx = static_cast<float>(getWidth()) - 18.0f;
    const float cy = static_cast<float>(getHeight()) / 2.0f;
    const float turn = open ? -1.0f : 1.0f;
    juce::Path chevron;
    chevron.startNewSubPath(cx - 4.0f, cy - 2.0f * turn);
    chevron.lineTo(cx, cy + 2.0f * turn);
    chevron.lineTo(cx + 4.0f, cy - 2.0f * turn);
    g.strokePath(chevron, juce::PathStrokeType(1.5f));
}

namespace
{
t3b::TextField::Style SearchFieldStyle()
{
    t3b::TextField::Style style;
    style.backgroundColour = colours::background;
    style.outlineColour = juce::Colour(0xFF111111);
    style.editingOutlineColour = juce::Colour(0xFF4A5056);
    style.textColour = juce::Colour(0xFFEEEEEE);
    style.placeholderColour = juce::Colour(0xFF8B9196);
    style.fontHeight = 17.0f;
    style.cornerRadius = 18.0f;
    style.leftInset = 20;
    style.rightInset = 20;
    style.showClear = false;
    return style;
}
}

SearchBar::SearchBar(app::Clock& clock, app::UiPrompts& prompts)
    : m_field(SearchFieldStyle(), "Search TONE3000", "Search"), m_filters(clock, prompts)
{
    m_field.onSubmit = [this] {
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
    for (const char* name : { "Search", "Discover", "Creators", "Your Tones" })
    {
        const int number = (int) m_tabs.size();
        auto tab = std::make_unique<juce::TextButton>(name);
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
        m_tabs.push_back(std::move(tab));
    }
    for (int index = 0; index < kCreatorSortCount; ++index)
    {
        auto chip = std::make_unique<juce::TextButton>(CreatorSortText(index));
        chip->setClickingTogglesState(false);
        chip->setColour(juce::TextButton::buttonColourId, colours::panel);
        chip->setColour(juce::TextButton::buttonOnColourId, colours::accent);
        chip->setColour(juce::TextButton::textColourOffId, colours::textMuted);
        chip->setColour(juce::TextButton::textColourOnId, colours::text);
        chip->setToggleState(index == 0, juce::dontSendNotification);
        chip->onClick = [this, index] { ChooseCreatorSort(index); };
        addChildComponent(*chip);
        m_creatorSortChips.push_back(std::move(chip));
    }
    m_filters.onSearch = [this] {
        if (onSearch)
            onSearch();
    };
    addAndMakeVisible(m_filters);
    m_sortBox.onClick = [this] {
        if (onSort)
            onSort();
    };
    m_accountButton.onClick = [this] {
        if (onAccount)
            onAccount();
    };
    addAndMakeVisible(m_sortBox);
    addAndMakeVisible(m_accountButton);
    SetSortIndex(0);
    SetTab(0);
    SetAccount(false, {});
    setSize(1280, kHeight);
}

void SearchBar::SetTab(int tab)
{
    if (tab < 0 || tab >= kTabCount)
        return;
    const int kind = SearchKindOf(tab);
    const int oldKind = SearchKindOf(m_tab);
    m_tab = tab;
    if (kind != oldKind)
    {
        m_savedQueries[(size_t) oldKind] = m_field.GetEditor().getText();
        m_field.GetEditor().setText(m_savedQueries[(size_t) kind], false);
        static const char* const placeholders[] = { "Search TONE3000", "Search creators", "Search your tones" };
        static const char* const titles[] = { "Search", "Search creators", "Search your tones" };
        m_field.SetPlaceholder(placeholders[kind]);
        m_field.setTitle(titles[kind]);
    }
    m_filters.setVisible(tab != 2);
    for (int k = 0; k < kTabCount; ++k)
        m_tabs[(size_t) k]->setToggleState(k == tab, juce::dontSendNotification);
    for (auto& chip : m_creatorSortChips)
        chip->setVisible(tab == 2);
    repaint();
}

void SearchBar::ChooseCreatorSort(int index)
{
    if (index < 0 || index >= kCreatorSortCount || index == m_creatorSort)
        return;
    m_creatorSort = index;
    for (int k = 0; k < kCreatorSortCount; ++k)
        m_creatorSortChips[(size_t) k]->setToggleState(k == index, juce::dontSendNotification);
    if (onCreatorSort)
        onCreatorSort();
}

void SearchBar::ShowSummary(bool shown)
{
    m_summaryShown = shown;
    repaint();
}

void SearchBar::SetQuery(const juce::String& text)
{
    m_field.GetEditor().setText(text, false);
    m_field.repaint();
}

void SearchBar::SetSortIndex(int index)
{
    m_sortIndex = index >= 0 && index < kSortOptionCount ? index : 0;
    const auto text = SortText(m_sortIndex);
    if (m_sortBox.getButtonText() != text)
        m_sortBox.setButtonText(text);
    m_sortBox.setTitle("Sort By: " + text);
    m_sortBox.repaint();
}

void SearchBar::SetAccount(bool signedIn, const juce::String& name)
{
    m_account = signedIn ? (name.isNotEmpty() ? "Signed in as " + name : juce::String("Signed in")) : "Not signed in";
    m_accountButton.setButtonText(m_account);
    repaint();
}

void SearchBar::SetSite(app::Launcher& launcher, const juce::String& url)
{
    m_launcher = &launcher;
    m_siteUrl = url;
}

void SearchBar::mouseMove(const juce::MouseEvent& e)
{
    const bool overMark = kWordMark.contains(e.position);
    setTooltip(overMark ? m_siteUrl : juce::String());
    setMouseCursor(overMark ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
}

void SearchBar::mouseUp(const juce::MouseEvent& e)
{
    if (!e.mouseWasDraggedSinceMouseDown() && kWordMark.contains(e.position))
        t3b::OpenLink(m_launcher, m_siteUrl);
}

void SearchBar::SetSummary(const SearchSummary& summary)
{
    m_summary = summary;
    repaint();
}

void SearchBar::paint(juce::Graphics& g)
{
    t3b::DrawAsset(g, "logo", kWordMark, juce::Colours::black);
    g.setFont(15.0f);
    g.setColour(colours::textMuted);
    if (m_summaryShown)
        g.drawText(m_summary.Line(), 40, 126, getWidth() - 80 - 280, 24, juce::Justification::centredLeft, true);
}

void SearchBar::resized()
{
    for (int k = 0; k < kTabCount; ++k)
        m_tabs[(size_t) k]->setBounds(240 + 116 * k, 24, 110, 32);
    for (int k = 0; k < kCreatorSortCount; ++k)
        m_creatorSortChips[(size_t) k]->setBounds(40 + 156 * k, 122, 148, 32);
    m_accountButton.setBounds(getWidth() - 40 - 240, 24, 240, 32);
    m_field.setBounds(40, 72, 520, 44);
    m_filters.setBounds(568, 72, getWidth() - 40 - 120 - 8 - 568, 44);
    m_button.setBounds(getWidth() - 40 - 120, 72, 120, 44);
    m_sortBox.setBounds(getWidth() - 40 - 260, 122, 260, 32);
}
}
