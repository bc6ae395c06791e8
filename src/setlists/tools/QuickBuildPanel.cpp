/*
 * Shows a palette of blocks that can be dragged into the preset grid. The constructor builds a
 * fixed set of cells once; Open fills them from the device's effect ids, and a refresh then
 * enables those the current preset can still take. PollAvailability repeats that refresh while the
 * panel is visible, so the cells follow edits to the grid. A drag starts in the cell but runs in
 * the container the panel supplies.
 */
#include "setlists/tools/QuickBuildPanel.h"
#include "controls/LabelBuilder.h"
#include "device/NexoDeviceManager.h"
#include "grid/KvBlockComponent.h"
#include "skin/SkinManager.h"

namespace setlists
{
namespace
{
constexpr int kPaletteRadioGroup = 2;
// A block the preset cannot take stays in its place, faded.
constexpr float kUnavailableAlpha = 0.35f;

// A palette cell: its drag runs in the grid's drag container, where the drop lands.
class PaletteBlock : public grid::KvBlockComponent
{
public:
    PaletteBlock(QuickBuildPanel& panel, int cellRow, int cellColumn, juce::Rectangle<int> bounds,
                 const skin::ImageDepot* depot)
        : grid::KvBlockComponent(cellRow, cellColumn, bounds, depot, nullptr), m_panel(panel)
    {
    }

    void mouseDrag(const juce::MouseEvent& event) override
    {
        // The movement test keeps a plain click, which only selects the cell, from starting a
        // drag.
        if (!isEnabled() || !event.mouseWasDraggedSinceMouseDown())
            return;
        juce::Button::mouseDrag(event);
        auto* container = m_panel.GetDropContainer();
        // mouseDrag keeps arriving while the mouse moves, so a drag already under way must not be
        // started again. With an empty image JUCE draws the cell itself as the drag picture, and
        // false keeps the drag within the container's window.
        if (blockId != 0 && container != nullptr && !container->isDragAndDropActive())
            container->startDragging(dragDescription, this, juce::ScaledImage(), false);
    }

private:
    QuickBuildPanel& m_panel;
};

// Returns null when the skin defines no valid label, so callers have to test the result.
std::unique_ptr<LUMLabelComponent> PaletteLabel(const controls::LabelProps& props)
{
    if (!props.valid)
        return nullptr;
    auto label = controls::CreateLabel(props);
    label->ResizeToFitText();
    return label;
}
}

QuickBuildPanel::QuickBuildPanel(const QuickBuildLinks& links) : m_links(links)
{
    // The skin is read first because the labels, the panel's bounds and the cells' bounds are all
    // taken from it.
    ReadQuickBuildSkin(m_links.skin, m_links.skin != nullptr ? m_links.skin->FindSection("QuickBuildPanel") : nullptr,
                       m_skin);
    BuildLabels();
    m_unscaledBounds = UnscaledBounds();
    setBounds(m_unscaledBounds);
    setComponentID("quickbuild.panel");
    BuildPalette();
}

QuickBuildPanel::~QuickBuildPanel() = default;

void QuickBuildPanel::BuildLabels()
{
    m_title = PaletteLabel(m_skin.title);
    m_description = PaletteLabel(m_skin.description);
    for (auto* label : { m_title.get(), m_description.get() })
        if (label != nullptr)
            addAndMakeVisible(*label);
}

void QuickBuildPanel::BuildPalette()
{
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
        {
            auto block = std::make_unique<PaletteBlock>(*this, r, c, m_skin.CellBounds(r, c), m_links.imageDepot);
            block->SetStyles(m_skin.blockStyle, m_skin.blockStyle);
            block->setClickingTogglesState(true);
            // The radio group leaves at most one cell selected, and triggering on mouse down
            // selects it before a drag can begin.
            block->setRadioGroupId(kPaletteRadioGroup);
            block->setTriggeredOnMouseDown(true);
            block->contextMenuEnabled = false;
            block->dragDescription = kDragDescription;
            block->setComponentID("quickbuild.cell." + juce::String(r * kColumns + c));
            // Disabled and faded directly, because SetAvailable leaves the alpha alone when the
            // stored flag already matches.
            block->setEnabled(false);
            block->setAlpha(kUnavailableAlpha);
            addAndMakeVisible(*block);
            // Cells are stored row by row, the order in which Fill hands out the entries.
            m_blocks[static_cast<size_t>(r * kColumns + c)] = std::move(block);
        }
}

void QuickBuildPanel::Open()
{
    std::vector<QuickBuildEntry> entries;
    if (auto* device = m_links.device)
        entries = QuickBuildEntries([device](int id) { return device->EffectIds().IsAvailable(id); });
    // Filling comes before the refresh, which judges each cell by the block id it holds. The panel
    // is shown after both, and focus is requested last because JUCE gives it only to a component
    // that is showing.
    Fill(entries);
    RefreshAvailability();
    setVisible(true);
    setWantsKeyboardFocus(true);
    grabKeyboardFocus();
}

void QuickBuildPanel::Close()
{
    setWantsKeyboardFocus(false);
    setVisible(false);
}

// Entries beyond the number of cells are dropped, while cells beyond the entries get a default
// state and lose their selection. A filled cell keeps its toggle state.
void QuickBuildPanel::Fill(const std::vector<QuickBuildEntry>& entries)
{
    for (size_t i = 0; i < m_blocks.size(); ++i)
    {
        device::BlockStateRecord state;
        if (i < entries.size())
        {
            state.SetWord(0, entries[i].effectId);
            state.SetWord(4, InstanceOfEffect(entries[i].effectId));
        }
        else
            m_blocks[i]->setToggleState(false, juce::dontSendNotification);
        m_blocks[i]->SetBlockState(state);
        // Every block waits for the first availability pass.
        SetAvailable(static_cast<int>(i), false);
    }
}

void QuickBuildPanel::PollAvailability(juce::uint32 nowMs, juce::uint32 intervalMs)
{
    // The interval must be exceeded, not just reached: with a last poll at 1000 and an interval of
    // 500, 1500 is skipped and 1501 refreshes. An interval of 0 turns polling off.
    if (!isVisible() || intervalMs == 0 || nowMs - m_lastPollMs <= intervalMs)
        return;
    m_lastPollMs = nowMs;
    RefreshAvailability();
}

void QuickBuildPanel::RefreshAvailability()
{
    juce::Array<device::GridCell> cells;
    // Stays empty without a device, which IsPaletteBlockInsertable takes as no further
    // restriction.
    std::function<bool(juce::uint16, const juce::Array<juce::uint16>&)> canInsert;
    if (auto* device = m_links.device)
    {
        device->CurrentPreset().GetGridCells(cells);
        canInsert = [device](juce::uint16 id, const juce::Array<juce::uint16>& present) {
            return device->EffectIds().CanInsert(id, present);
        };
    }
    // Collected in full before any cell is judged, since the insert rule looks at all blocks in
    // the preset; empty grid cells are left out.
    juce::Array<juce::uint16> present;
    for (const auto& cell : cells)
        if (cell.effectId != 0)
            present.add(cell.effectId);
    for (int i = 0; i < kCells; ++i)
        SetAvailable(i, IsPaletteBlockInsertable(GetBlock(i).GetBlockId(), present, canInsert));
}

void QuickBuildPanel::SetAvailable(int index, bool available)
{
    jassert(static_cast<size_t>(index) < m_available.size());
    auto& block = GetBlock(index);
    block.setEnabled(available);
    // Polling calls this for every cell, so the alpha change and repaint are kept for cells whose
    // availability really changed.
    if (m_available[static_cast<size_t>(index)] == available)
        return;
    m_available[static_cast<size_t>(index)] = available;
    block.setAlpha(available ? 1.0f : kUnavailableAlpha);
    block.GetAccessibleText();
    block.repaint();
}

void QuickBuildPanel::paint(juce::Graphics& g)
{
    // The flat fill goes down first and the skin's field over it; labels and cells are child
    // components and draw on top.
    g.fillAll(juce::Colour(0xff2a2a2a));
    controls::PaintSkinPanel(g, m_skin.field);
}
}
