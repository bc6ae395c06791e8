/*
 * Shows either a message or a box holding a toolbar and one row per model, and keeps the toolbar
 * in step with the rows. The rows hold the selected and expanded states, and UpdateSelection
 * recounts them after each change instead of keeping totals. A change in height goes through
 * Relayout, which also places the page again and tells its owner. Audition and install requests
 * are passed on to the page's callbacks.
 */
#include "t3b/AssetPageModels.h"
#include "t3b/Colours.h"

namespace t3b
{
AssetPage::ModelsPanel::ModelsPanel(AssetPage& page) : m_page(page)
{
    m_box = std::make_unique<Box>();
    addAndMakeVisible(*m_box);
    m_toolbar = std::make_unique<Toolbar>();
    m_toolbar->setComponentID("t3k.models.toolbar");
    m_box->addAndMakeVisible(*m_toolbar);
    m_selectAllLabel.setWantsKeyboardFocus(false);
    for (juce::Component* control : { (juce::Component*) &m_selectAllBox, (juce::Component*) &m_selectAllLabel,
                                      (juce::Component*) &m_expandButton, (juce::Component*) &m_installButton })
        m_toolbar->addAndMakeVisible(*control);
    m_selectAllBox.setComponentID("t3k.models.selectAll");
    m_expandButton.setComponentID("t3k.models.expand");
    m_installButton.setComponentID("t3k.models.install");
    m_selectAllBox.onClick = [this] { ApplySelectAll(); };
    // The label acts as part of the box: it flips the state silently and then applies it once.
    // From a mixed selection the state is off, so a click on the label selects every row.
    m_selectAllLabel.onClick = [this] {
        m_selectAllBox.setToggleState(!m_selectAllBox.getToggleState(), juce::dontSendNotification);
        ApplySelectAll();
    };
    m_expandButton.onClick = [this] { ExpandOrCollapseAll(); };
    m_installButton.onClick = [this] { InstallSelected(); };
    SetMessage("Loading models...");
}

AssetPage::ModelsPanel::~ModelsPanel()
{
    // The rows go first, while the box that parents them and the members their callbacks use still
    // exist.
    ClearRows();
}

void AssetPage::ModelsPanel::ClearRows()
{
    while (!m_rows.empty())
        m_rows.pop_back();
}

void AssetPage::ModelsPanel::SetMessage(const juce::String& text)
{
    ClearRows();
    m_message = text;
    m_naturalWidth = 760;
    m_box->setVisible(false);
    repaint();
}

void AssetPage::ModelsPanel::SetModels(const juce::Array<t3k::Model>& models)
{
    ClearRows();
    m_message.clear();
    int widest = 0;
    for (const auto& model : models)
    {
        auto row = std::make_unique<ModelRow>(model);
        // The callbacks below need the row after the unique_ptr has been moved into m_rows. The
        // plain pointer stays valid because the vector moves only the owning pointers, and it
        // lives in callbacks that belong to that same row.
        auto* shown = row.get();
        // Taken before the row is added, so numbering starts at 0: the first select box is
        // "t3k.model.0.select".
        const auto id = "t3k.model." + juce::String(static_cast<int>(m_rows.size()));
        row->setComponentID(id);
        row->GetSelectBox().setComponentID(id + ".select");
        row->GetNameBox().setComponentID(id + ".name");
        row->GetAuditionButton().setComponentID(id + ".audition");
        row->GetInstallButton().setComponentID(id + ".install");
        // The launcher is read once here, as is the audition button's enabled state below, so the
        // page's launcher and onAudition must be set before the models. The callbacks themselves
        // look up the page's handlers at the time of the click.
        row->launcher = m_page.launcher;
        row->onSelectionChanged = [this] { UpdateSelection(); };
        row->onExpandedChanged = [this] {
            UpdateSelection();
            Relayout();
        };
        row->onAudition = [this, shown] {
            if (m_page.onAudition)
                m_page.onAudition(shown->model);
        };
        // Without a host that takes an audition, the button is shown greyed.
        row->GetAuditionButton().setEnabled(static_cast<bool>(m_page.onAudition));
        row->onInstall = [this, shown] {
            if (m_page.onInstall)
                m_page.onInstall(juce::Array<t3k::Model> { shown->model });
        };
        m_box->addAndMakeVisible(*row);
        widest = juce::jmax(widest, row->WantedWidth());
        m_rows.push_back(std::move(row));
    }
    m_naturalWidth = m_rows.empty() ? 760 : NaturalModelsWidth(widest);
    m_box->setVisible(!m_rows.empty());
    if (m_rows.empty())
        m_message = "This asset has no NAM A2 models.";
    // Brings the toolbar up to date and lays out the panel's own children. The page is not laid
    // out from here.
    UpdateSelection();
}

// With 2 of 5 rows selected the box is mixed, the label reads "2 selected" and the button "Install
// selected (2)". The box is set without notification, so that adjusting it doesn't count as a
// click and change the rows.
void AssetPage::ModelsPanel::UpdateSelection()
{
    const int n = (int) m_rows.size();
    int selected = 0, expanded = 0;
    for (const auto& row : m_rows)
    {
        selected += row->GetSelectBox().getToggleState() ? 1 : 0;
        expanded += row->expanded ? 1 : 0;
    }
    juce::String label = "Select all";
    if (selected > 0)
    {
        m_selectAllBox.setToggleState(selected == n, juce::dontSendNotification);
        m_selectAllBox.SetMixed(selected < n);
        label = juce::String(selected) + " selected";
    }
    else
    {
        m_selectAllBox.setToggleState(false, juce::dontSendNotification);
        m_selectAllBox.SetMixed(false);
    }
    m_selectAllBox.repaint();
    m_selectAllLabel.setButtonText(label);
    m_selectAllLabel.setTitle(label);
    m_expandButton.setButtonText(expanded > 0 && expanded == n ? "Collapse all" : "Expand all");
    m_installButton.setButtonText(selected == 0 ? juce::String("Install selected")
                                                : "Install selected (" + juce::String(selected) + ")");
    m_installButton.SetVariant(selected == 0 ? 2 : 1);
    // The new texts can change the widths of the toolbar's buttons, so they are placed again.
    // Before the panel has a width, the natural width stands in.
    Layout(getWidth() > 0 ? getWidth() : m_naturalWidth);
}

// Returns the height the panel needs at this width. Rows start below the 57 px toolbar, 47 px high
// or 83 when expanded. Three rows with one expanded end at 57 + 47 + 83 + 47 = 234; one more pixel
// for the border makes the box 235, and the 48 px heading band brings the result to 283.
int AssetPage::ModelsPanel::Layout(int width)
{
    int y = 57;
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        auto& row = *m_rows[i];
        const int h = row.expanded ? 83 : 47;
        row.setBounds(1, y, width - 2, h);
        row.isLast = i + 1 == m_rows.size();
        row.repaint();
        y += h;
    }
    const int boxHeight = m_rows.empty() ? 58 : y + 1;
    m_box->setBounds(0, 48, width, boxHeight);
    // Only the size is set: the toolbar keeps its current position, so a new layout doesn't move
    // it back to the top of the box.
    m_toolbar->setBounds(m_toolbar->getX(), m_toolbar->getY(), width, 57);
    // The toolbar's controls line up with those of the rows, which are inset by 1 px: 13 here is
    // 12 in a row, and the right margin of 17 is 16 there.
    m_selectAllBox.setBounds(13, 16, 24, 24);
    const int lw = m_selectAllLabel.GetIdealWidth();
    m_selectAllLabel.setBounds(47, 10, lw, 36);
    m_expandButton.setBounds(lw + 61, 10, m_expandButton.GetIdealWidth(), 36);
    const int iw = m_installButton.GetIdealWidth();
    m_installButton.setBounds(width - iw - 17, 10, iw, 36);
    // Without the box, the height is the 48 px heading band plus the 40 px in which paint() draws
    // the message.
    return m_box->isVisible() ? 48 + boxHeight : 88;
}

void AssetPage::ModelsPanel::ApplySelectAll()
{
    const bool on = m_selectAllBox.getToggleState();
    for (auto& row : m_rows)
    {
        row->GetSelectBox().setToggleState(on, juce::dontSendNotification);
        row->repaint();
    }
    UpdateSelection();
}

void AssetPage::ModelsPanel::ExpandOrCollapseAll()
{
    if (!m_rows.empty())
    {
        // One collapsed row is enough to expand them all; they collapse only when every row is
        // open, which matches the button's text. The flags are set directly, so the page is laid
        // out once and not once per row.
        const bool target = std::any_of(m_rows.begin(), m_rows.end(), [](const auto& row) { return !row->expanded; });
        for (auto& row : m_rows)
        {
            row->expanded = target;
            row->GetNameBox().repaint();
            row->repaint();
        }
    }
    UpdateSelection();
    Relayout();
}

// The order matters: the panel settles its own rows, the page then places its children and sets
// its height, and only then does the owner hear of it.
void AssetPage::ModelsPanel::Relayout()
{
    Layout(getWidth());
    m_page.Layout();
    if (m_page.onLayoutChanged)
        m_page.onLayoutChanged();
}

// Sends the chosen models in row order in a single call, and does nothing when no row is selected.
void AssetPage::ModelsPanel::InstallSelected()
{
    juce::Array<t3k::Model> chosen;
    for (const auto& row : m_rows)
        if (row->GetSelectBox().getToggleState())
            chosen.add(row->model);
    if (!chosen.isEmpty() && m_page.onInstall)
        m_page.onInstall(chosen);
}

juce::String AssetPage::ModelsPanel::HeadingText() const
{
    return m_message.isNotEmpty() ? juce::String("Models") : t3k::countText(RowCount(), "model", {});
}

void AssetPage::ModelsPanel::paint(juce::Graphics& g)
{
    if (m_message.isNotEmpty())
    {
        g.setColour(colours::textSecondary);
        g.setFont(UiFont(Plain, 15.0f));
        g.drawText(m_message, 0, 48, getWidth(), 40, juce::Justification::centredLeft, true);
    }
    g.setColour(colours::textPrimary);
    g.setFont(UiFont(Bold, 18.0f));
    g.drawText(HeadingText(), 0, 0, getWidth(), 36, juce::Justification::centredLeft, true);
}

void AssetPage::ModelsPanel::Box::paint(juce::Graphics& g)
{
    g.setColour(colours::panelFill);
    g.fillRoundedRectangle(getLocalBounds().toFloat(), 12.0f);
}

// The border is drawn after the children, so the fills of the toolbar and rows can't cover it.
void AssetPage::ModelsPanel::Box::paintOverChildren(juce::Graphics& g)
{
    g.setColour(colours::modelsBoxBorder);
    g.drawRoundedRectangle(0.5f, 0.5f, juce::jmax(0.0f, (float) getWidth() - 1.0f),
                           juce::jmax(0.0f, (float) getHeight() - 1.0f), 12.0f, 1.0f);
}

void AssetPage::ModelsPanel::Toolbar::paint(juce::Graphics& g)
{
    const auto r = getLocalBounds().toFloat();
    // When stuck, the toolbar has square top corners and draws its own side lines, continuing the
    // box's border down its edges.
    const float corner = stuck ? 0.0f : 12.0f;
    juce::Path shape;
    shape.addRoundedRectangle(r.getX(), r.getY(), r.getWidth(), r.getHeight(), corner, corner, true, true, false,
                              false);
    g.setColour(colours::panelFill);
    g.fillPath(shape);
    g.setColour(colours::modelsBoxBorder);
    g.fillRect(0, getHeight() - 1, getWidth(), 1);
    if (stuck)
    {
        g.fillRect(0, 0, 1, getHeight());
        g.fillRect(getWidth() - 1, 0, 1, getHeight());
    }
}
}
