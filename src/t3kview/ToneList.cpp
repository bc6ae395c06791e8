#include "t3kview/ToneList.h"
#include "t3b/Colours.h"
#include "t3b/Look.h"
#include "t3kview/SearchTexts.h"

namespace t3kview
{
ToneList::ToneList()
{
    m_retry.onClick = [this] {
        if (onRetry)
            onRetry();
    };
    addChildComponent(m_retry);
    setSize(1264, kHeaderHeight);
}

void ToneList::Clear()
{
    m_rows.clear();
    loading = false;
    endOfResults = false;
    errorText.clear();
    message.clear();
    Layout();
}

void ToneList::AddTones(const juce::Array<t3k::Tone>& tones)
{
    for (const auto& tone : tones)
    {
        auto row = std::make_unique<ToneRow>(tone);
        auto* shown = row.get();
        row->onOpen = [this, shown] {
            if (onOpenTone)
                onOpenTone(shown->GetTone());
        };
        row->onArtHover = [this, shown](bool overArt) {
            if (onArtHover)
                onArtHover(*shown, overArt);
        };
        addAndMakeVisible(*row);
        m_rows.push_back(std::move(row));
    }
    Layout();
}

void ToneList::SetLoading(bool on)
{
    loading = on;
    if (on)
        errorText.clear();
    Layout();
}

void ToneList::SetMessage(const juce::String& text)
{
    message = text;
    Layout();
}

juce::String ToneList::FooterText() const
{
    if (m_rows.empty() && message.isNotEmpty())
        return message;
    if (loading)
        return "Loading...";
    if (errorText.isNotEmpty())
        return errorText;
    if (endOfResults)
        return "End of results";
    return {};
}

void ToneList::Layout()
{
    int y = kHeaderHeight;
    for (auto& row : m_rows)
    {
        row->setBounds(0, y, getWidth(), kRowHeight);
        y += kRowHeight;
    }
    const bool failed = !loading && errorText.isNotEmpty();
    m_retry.setVisible(failed);
    if (failed)
        m_retry.setBounds(getWidth() / 2 - 50, y + kRowHeight, 100, 32);
    const int footer = FooterText().isEmpty() ? 0 : (failed ? 2 * kRowHeight : kRowHeight);
    setSize(getWidth(), y + footer);
    repaint();
}

void ToneList::paint(juce::Graphics& g)
{
    // The rounded list panel, its header band with square bottom corners and the line under it.
    const auto bounds = getLocalBounds().toFloat();
    g.setColour(t3b::colours::panelFill);
    g.fillRoundedRectangle(bounds, kPanelCorner);
    juce::Path header;
    header.addRoundedRectangle(0.0f, 0.0f, bounds.getWidth(), (float) kHeaderHeight, kPanelCorner, kPanelCorner, true,
                               true, false, false);
    g.setColour(kHeaderFill);
    g.fillPath(header);
    g.setColour(kHeaderLine);
    g.fillRect(0, kHeaderHeight - 1, getWidth(), 1);
    g.setColour(t3b::colours::textSecondary);
    g.setFont(t3b::UiFont(t3b::Bold, 14.0f));
    g.drawText("NAME", 24, 0, 200, kHeaderHeight, juce::Justification::centredLeft);
    g.drawText("CREATOR", 600, 0, 200, kHeaderHeight, juce::Justification::centredLeft);
    g.drawText("GEAR", 856, 0, 160, kHeaderHeight, juce::Justification::centredLeft);

    const auto footer = FooterText();
    if (footer.isEmpty())
        return;
    const int top = kHeaderHeight + kRowHeight * RowCount();
    g.setColour(footer == errorText ? t3b::colours::textSecondary : t3b::colours::textMuted);
    g.setFont(t3b::UiFont(t3b::Plain, 15.0f));
    g.drawText(footer, 0, top, getWidth(), kRowHeight, juce::Justification::centred, true);
}

void ToneList::paintOverChildren(juce::Graphics& g)
{
    g.setColour(t3b::colours::panelBorder);
    g.drawRoundedRectangle(0.5f, 0.5f, juce::jmax(0.0f, (float) getWidth() - 1.0f),
                           juce::jmax(0.0f, (float) getHeight() - 1.0f), kPanelCorner, 1.0f);
}
}
