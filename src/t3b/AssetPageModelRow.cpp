/*
 * Shows one model as a row with a select box, a name that expands it, and audition and install
 * buttons. Clicks change the row's own state first and then call the callbacks its owner has set,
 * so the owner can recount and lay out again. The owner also sets the row's height, and painting
 * adds the training details only when the row is expanded. Painting records where the logs link
 * lies, and the mouse handlers rely on that area.
 */
#include "t3b/AssetPageModels.h"
#include "t3b/Colours.h"

namespace t3b
{
namespace
{
const juce::Colour kLogsLink { 0xFF7FB0FF };

TextBlock::Options NameOptions(float maxWidth)
{
    TextBlock::Options options;
    options.font = UiFont(Bold, 15.0f);
    options.colour = colours::textPrimary;
    options.maxWidth = maxWidth;
    options.lineHeight = 36.0f;
    options.singleLine = true;
    return options;
}
}

AssetPage::ModelRow::ModelRow(const t3k::Model& shown) : model(shown), m_selectBox("Select " + shown.name)
{
    m_nameBox = std::make_unique<NameBox>(*this);
    // The row's fill depends on the select box, so the whole row is repainted before the owner
    // hears of the change.
    m_selectBox.onClick = [this] {
        repaint();
        if (onSelectionChanged)
            onSelectionChanged();
    };
    // The flag flips before the callback runs, because the owner reads it to choose the row's new
    // height.
    m_nameBox->onClick = [this] {
        expanded = !expanded;
        m_nameBox->repaint();
        repaint();
        if (onExpandedChanged)
            onExpandedChanged();
    };
    m_auditionButton.setTitle("Audition " + model.name);
    m_auditionButton.onClick = [this] {
        if (onAudition)
            onAudition();
    };
    m_installButton.setTitle("Install " + model.name);
    m_installButton.onClick = [this] {
        if (onInstall)
            onInstall();
    };
    addAndMakeVisible(m_selectBox);
    addAndMakeVisible(*m_nameBox);
    addAndMakeVisible(m_auditionButton);
    addAndMakeVisible(m_installButton);
    // Passing true also delivers the mouse events of the child controls, which cover much of the
    // row. The destructor takes the listener off again before the members go.
    addMouseListener(&m_hoverWatcher, true);
}

AssetPage::ModelRow::~ModelRow()
{
    removeMouseListener(&m_hoverWatcher);
}

int AssetPage::ModelRow::WantedWidth() const
{
    TextBlock name;
    name.Layout(model.name, NameOptions(0.0f));
    // The 120 is the sum of the fixed gaps in resized(): 44 left of the name box, 28 before and 8
    // after the name inside it, 12 before each button and 16 at the right edge. Change one and the
    // other must follow.
    return m_auditionButton.GetIdealWidth() + m_installButton.GetIdealWidth() + (int) std::ceil(name.Width()) + 120;
}

// Works from right to left, and the name box gets what remains. At width 700 with buttons of 90
// (install) and 100 (audition), install starts at 594, audition at 482, and the name box is 426
// wide, leaving 390 for the text. The jmax keeps the text's limit at 1 or more in a very narrow
// row.
void AssetPage::ModelRow::resized()
{
    const int w = getWidth();
    m_selectBox.setBounds(12, 11, 24, 24);
    const int iw = m_installButton.GetIdealWidth();
    m_installButton.setBounds(w - iw - 16, 5, iw, 36);
    const int aw = m_auditionButton.GetIdealWidth();
    m_auditionButton.setBounds(m_installButton.getX() - aw - 12, 5, aw, 36);
    m_nameBox->setBounds(44, 5, m_auditionButton.getX() - 56, 36);
    m_nameBox->nameLayout.Layout(model.name, NameOptions((float) (juce::jmax(m_nameBox->getWidth(), 37) - 36)));
}

// Returns the x of the pill's right edge so the caller can go on from there. The width is both
// texts plus 7 px of padding on each side: a label of 80 and a value of 40 give a pill of 134.
int AssetPage::ModelRow::DrawEsrPill(juce::Graphics& g, int x, const juce::String& label, double value)
{
    const auto font = UiFont(Plain, 14.0f);
    const juce::Font mono(juce::Font::getDefaultMonospacedFontName(), 14.0f, juce::Font::plain);
    const auto valueText = EsrText(value);
    const int lw = TextWidth(font, label);
    const int vw = TextWidth(mono, valueText);
    g.setColour(juce::Colour(0xFF262626));
    g.fillRoundedRectangle((float) x, 48.0f, (float) (lw + vw + 14), 22.0f, 4.0f);
    g.setColour(colours::textSecondary);
    g.setFont(font);
    g.drawText(label, x + 7, 45, lw + 1, 28, juce::Justification::centredLeft, true);
    g.setColour(colours::textPrimary);
    g.setFont(mono);
    g.drawText(valueText, x + 7 + lw, 45, vw + 1, 28, juce::Justification::centredLeft, true);
    return x + lw + vw + 14;
}

void AssetPage::ModelRow::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const bool hovered = isMouseOver(true);
    // Selection wins over expanded or hovered. Hover includes the children, so the row stays lit
    // while the pointer is on one of its buttons.
    g.setColour(m_selectBox.getToggleState() ? colours::infoFill
                : expanded || hovered        ? colours::modelRowFill
                                             : colours::panelFill);
    // The last row rounds its bottom corners to follow the box around it. Its radius is 11 against
    // the box's 12, as rows sit 1 px inside.
    if (isLast)
    {
        juce::Path shape;
        shape.addRoundedRectangle(0.0f, 0.0f, (float) w, (float) getHeight(), 11.0f, 11.0f, false, false, true, true);
        g.fillPath(shape);
    }
    else
    {
        g.fillAll();
        g.setColour(colours::rowDivider);
        g.fillRect(0, getHeight() - 1, w, 1);
    }
    // Cleared on each paint, so a link that is no longer drawn leaves no area behind that would
    // still react to the pointer.
    m_logsLinkArea = {};
    if (!expanded)
        return;

    const int x0 = m_nameBox->getX() + 12;
    const auto font = UiFont(Plain, 14.0f);
    const auto details = ReadTrainingDetails(model.raw);
    int x = x0;
    int count = 0;
    // Draws nothing before the first detail, but still counts it, and that count later decides
    // whether the fallback text is shown. Later calls add 21 px: from x 200 the line is at 210 and
    // the next detail starts at 221.
    const auto separator = [&] {
        if (count++ == 0)
            return;
        x += 10;
        g.setColour(juce::Colour(0xFF3A3A3A));
        g.fillRect(x, 51, 1, 16);
        x += 11;
    };
    const auto item = [&](Icon icon, const juce::String& text) {
        separator();
        DrawIcon(g, icon, { (float) x, 52.0f, 14.0f, 14.0f }, colours::textSecondary);
        x += 19;
        const int tw = TextWidth(font, text);
        g.setColour(colours::textSecondary);
        g.setFont(font);
        g.drawText(text, x, 45, tw + 1, 28, juce::Justification::centredLeft, true);
        x += tw;
    };
    if (details.calibrated)
        item(Icon::Gauge, "cal.");
    // A negative number means the detail is absent, while 0 is a real value and is shown. The same
    // holds for the ESR values below.
    if (details.epochs >= 0)
        item(Icon::Refresh, juce::String(details.epochs) + " Epochs");
    if (details.signal.isNotEmpty())
        item(Icon::Waveform, details.signal);
    // Both pills count as one detail: a single separator comes before them, with 6 px between them
    // when both are drawn.
    if (details.esrFull >= 0.0 || details.esrLite >= 0.0)
    {
        separator();
        if (details.esrFull >= 0.0)
            x = DrawEsrPill(g, x, "A2-Full ESR: ", details.esrFull);
        if (details.esrLite >= 0.0)
            x = DrawEsrPill(g, x + (details.esrFull >= 0.0 ? 6 : 0), "A2-Lite ESR: ", details.esrLite);
    }
    if (details.logsUrl.isNotEmpty())
    {
        separator();
        const int tw = TextWidth(font, "Logs");
        g.setColour(kLogsLink);
        g.setFont(font);
        g.drawText("Logs", x, 45, tw + 1, 28, juce::Justification::centredLeft, true);
        g.fillRect(x, 67, tw, 1);
        m_logsLinkArea = { x, 45, tw, 28 };
    }
    if (count == 0)
    {
        g.setColour(colours::textMuted);
        g.setFont(font);
        g.drawText("No training details from TONE3000.", x0, 45, w - x0 - 40, 28, juce::Justification::centredLeft,
                   true);
    }
}

void AssetPage::ModelRow::mouseMove(const juce::MouseEvent& e)
{
    setMouseCursor(expanded && m_logsLinkArea.contains(e.getPosition()) ? juce::MouseCursor::PointingHandCursor
                                                                        : juce::MouseCursor::NormalCursor);
}

void AssetPage::ModelRow::mouseUp(const juce::MouseEvent& e)
{
    if (!e.mouseWasDraggedSinceMouseDown() && expanded && m_logsLinkArea.contains(e.getPosition()))
        OpenLink(launcher, ReadTrainingDetails(model.raw).logsUrl);
}

AssetPage::ModelRow::NameBox::NameBox(ModelRow& row) : juce::Button("Model"), m_row(row)
{
    setTitle(row.model.name);
    setWantsKeyboardFocus(true);
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
}

void AssetPage::ModelRow::NameBox::paintButton(juce::Graphics& g, bool highlighted, bool down)
{
    const bool selected = m_row.GetSelectBox().getToggleState();
    const int h = getHeight();
    if (highlighted || down)
    {
        g.setColour(selected ? colours::infoFillHover : colours::nameBoxFill);
        g.fillRoundedRectangle(getLocalBounds().toFloat(), 7.0f);
    }
    if (hasKeyboardFocus(false))
    {
        g.setColour(colours::focusRing);
        g.drawRoundedRectangle(0.5f, 0.5f, (float) getWidth() - 1.0f, (float) h - 1.0f, 7.0f, 1.0f);
    }
    // At the usual height of 36, top is 10, so the chevron's centre is (12, 18). Rotating a
    // quarter turn about that point makes it face down in place, and the saved state undoes the
    // turn before the name is drawn.
    const float top = (float) (h - 16) / 2.0f;
    {
        juce::Graphics::ScopedSaveState state(g);
        if (m_row.expanded)
            g.addTransform(juce::AffineTransform::rotation(juce::MathConstants<float>::halfPi, 12.0f, top + 8.0f));
        DrawIcon(g, Icon::ChevronRight, { 4.0f, top, 16.0f, 16.0f },
                 selected ? colours::nameBoxTextActive : colours::textMuted);
    }
    nameLayout.Draw(g, { 28.0f, 0.0f });
}
}
