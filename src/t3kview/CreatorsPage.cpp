/*
 * Holds the creators list in one of several states (rows, loading, empty or failed) and draws it
 * as a panel. The setters switch the state and replace the rows, but they neither place nor
 * repaint the page, so the caller must follow them with Layout. Layout and paint test the states
 * in the same order, error, loading, then empty, and share the same offsets below the rows.
 */
#include "t3kview/CreatorsPage.h"
#include "t3b/Look.h"
#include "t3b/Colours.h"

namespace t3kview
{
CreatorsPage::CreatorsPage()
{
    m_retry.onClick = [this] {
        if (onRetry)
            onRetry();
    };
    addChildComponent(m_retry);
    // Gives the page its width; the height is replaced by Layout on the next line.
    setSize(1280, 1);
    Layout();
}

void CreatorsPage::SetImageLoader(ui::ImageLoader* loader)
{
    // Kept as well as handed out, because SetUsers gives it to the rows it creates later.
    m_imageLoader = loader;
    for (auto& row : m_rows)
        row->GetAvatar().SetLoader(loader);
}

void CreatorsPage::SetUsers(const juce::Array<t3k::PublicUser>& users)
{
    m_rows.clear();
    for (const auto& user : users)
    {
        auto row = std::make_unique<CreatorRow>(user);
        row->setComponentID("t3k.creators.row." + juce::String(static_cast<int>(m_rows.size())));
        row->GetAvatar().SetLoader(m_imageLoader);
        // onOpenCreator is looked up at the click, so it may be set after the rows are made.
        row->onClick = [this](CreatorRow& clicked) {
            if (onOpenCreator)
                onOpenCreator(clicked.GetUser());
        };
        addAndMakeVisible(*row);
        m_rows.push_back(std::move(row));
    }
    m_loading = false;
    // An empty list is a state of its own, unlike Clear, which leaves the flag off and shows the
    // bare header.
    m_empty = users.isEmpty();
    m_errorText.clear();
}

void CreatorsPage::SetLoading()
{
    m_rows.clear();
    m_loading = true;
    m_empty = false;
    m_errorText.clear();
}

void CreatorsPage::Clear()
{
    m_rows.clear();
    m_loading = false;
    m_empty = false;
    m_errorText.clear();
}

void CreatorsPage::SetError(const juce::String& text)
{
    // An empty text replaces the stored message too, while the rows and the other two flags stay
    // as they are.
    m_errorText = text;
    if (text.isEmpty())
        return;
    m_rows.clear();
    m_loading = false;
    m_empty = false;
}

// Adds up the heights from the header down: three rows give a panel of 40 + 3 * 64 = 232 and a
// page of 272.
void CreatorsPage::Layout()
{
    int y = kHeaderHeight;
    for (size_t k = 0; k < m_rows.size(); ++k)
    {
        // The last row leaves out its divider.
        m_rows[k]->isLast = k + 1 == m_rows.size();
        m_rows[k]->setBounds(kPanelX, kPanelY + y, kPanelWidth, CreatorRow::kHeight);
        m_rows[k]->repaint();
        y += CreatorRow::kHeight;
    }
    // The panel grows by 320 for the five placeholder rows of 64 while loading, and by 96 for a
    // message.
    int panelHeight = y;
    m_retry.setVisible(m_errorText.isNotEmpty());
    if (m_errorText.isNotEmpty())
    {
        const int w = m_retry.getBestWidthForHeight(36);
        // The button starts 40 below the rows, under the text that paint puts at 8 to 36, and
        // leaves 20 of the 96 free beneath it.
        m_retry.setBounds(kPanelX + (kPanelWidth - w) / 2, kPanelY + y + 40, w, 36);
        panelHeight = y + 96;
    }
    else if (m_loading)
        panelHeight = y + 320;
    else if (m_empty)
        panelHeight = y + 96;
    m_panel = { kPanelX, kPanelY, kPanelWidth, panelHeight };
    // A width set from outside is kept; 1280 stands in only while there is none.
    setSize(getWidth() > 0 ? getWidth() : 1280, panelHeight + 40);
    repaint();
}

void CreatorsPage::paint(juce::Graphics& g)
{
    g.setColour(t3b::colours::panelFill);
    g.fillRoundedRectangle(m_panel.toFloat(), 10.0f);
    g.setColour(t3b::colours::textMuted);
    g.setFont(t3b::UiFont(t3b::Bold, 14.0f));
    const int x0 = m_panel.getX();
    const int y0 = m_panel.getY();
    g.drawText("Creator", x0 + 84, y0, 582, kHeaderHeight, juce::Justification::centredLeft);
    // The same offsets and widths as the counts in CreatorRow::paint, so titles and numbers share
    // their right edges.
    const struct
    {
        const char* title;
        int x, width;
    } columns[] = {
        { "Tones", 690, 106 }, { "Models", 820, 106 }, { "Downloads", 950, 126 }, { "Favorites", 1100, 126 }
    };
    for (const auto& column : columns)
        g.drawText(column.title, x0 + column.x, y0, column.width, kHeaderHeight, juce::Justification::centredRight);
    g.setColour(t3b::colours::rowDivider);
    g.fillRect(x0, y0 + kHeaderHeight - 1, kPanelWidth, 1);

    // The same height Layout reaches after its loop, here in page coordinates: 56 without rows.
    const int below = y0 + kHeaderHeight + CreatorRow::kHeight * RowCount();
    if (m_errorText.isNotEmpty())
    {
        g.setColour(t3b::colours::textSecondary);
        g.setFont(t3b::UiFont(t3b::Plain, 15.0f));
        g.drawText(m_errorText, x0, below + 8, kPanelWidth, 28, juce::Justification::centred, true);
    }
    else if (m_loading)
    {
        g.setColour(t3b::colours::rowDivider);
        for (int i = 0; i < 5; ++i)
        {
            // The middle of a placeholder row. The first is at 56 + 32 = 88, so its circle spans
            // 68 to 108, just where a real avatar would be.
            const float c = (float) (below + CreatorRow::kHeight * i + 32);
            g.fillEllipse((float) x0 + 12.0f, c - 20.0f, 40.0f, 40.0f);
            g.fillRoundedRectangle((float) x0 + 84.0f, c - 7.0f, 232.8f, 14.0f, 4.0f);
            // The right edges of the four count columns, such as 690 + 106 = 796; each bar extends
            // 48 to the left.
            for (const int right : { 796, 926, 1076, 1226 })
                g.fillRoundedRectangle((float) (x0 + right - 48), c - 7.0f, 48.0f, 14.0f, 4.0f);
        }
    }
    else if (m_empty)
    {
        g.setColour(t3b::colours::textMuted);
        g.setFont(t3b::UiFont(t3b::Plain, 16.0f));
        g.drawText("No creators found.", x0, below, kPanelWidth, 96, juce::Justification::centred);
    }
}
}
