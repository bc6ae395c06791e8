#pragma once
#include "appui/PanelServices.h"
#include "setlists/tools/QuickBuildEntries.h"
#include "setlists/tools/QuickBuildSkin.h"
#include "skin/LUMResizableComponent.h"
#include <array>
#include <memory>

class LUMLabelComponent;
namespace grid
{
class KvBlockComponent;
}
namespace skin
{
class ImageDepot;
}

namespace setlists
{
// What the palette works with beyond the panel services.
struct QuickBuildLinks : appui::PanelServices
{
    const skin::ImageDepot* imageDepot = nullptr;
    // The grid's drag container: a palette block's drag runs there, so that the grid's cells take the drop.
    juce::DragAndDropContainer* dropContainer = nullptr;
};

// The quick-build palette: the blocks the connected device offers, six rows of eighteen, each dragged onto a
// grid cell to put that block into the preset there. It shows below the grid; the heartbeat enables the
// blocks the preset can still take. Message thread only.
class QuickBuildPanel : public juce::Component, public skin::LUMResizableComponent
{
public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 18;
    static constexpr int kCells = kRows * kColumns;
    static constexpr const char* kDragDescription = "Quick Block";

    // Below the grid, in unscaled content pixels.
    static juce::Rectangle<int> UnscaledBounds() { return { 0, 522, 1280, 410 }; }

    explicit QuickBuildPanel(const QuickBuildLinks& links);
    ~QuickBuildPanel() override;

    // Fills the palette with the device's blocks and shows it with the keyboard focus.
    void Open();
    void Close();
    // Puts entries into the palette row by row; the cells past them are emptied and disabled, so nothing of an
    // earlier opening stays draggable.
    void Fill(const std::vector<QuickBuildEntry>& entries);
    // One heartbeat: while shown, once an interval (none while it is 0) has passed, refreshes the availability.
    void PollAvailability(juce::uint32 nowMs, juce::uint32 intervalMs);
    // Enables the blocks the current preset can still take and fades the others.
    void RefreshAvailability();

    grid::KvBlockComponent& GetBlock(int index) const
    {
        jassert(static_cast<size_t>(index) < m_blocks.size());
        return *m_blocks[static_cast<size_t>(index)];
    }
    const QuickBuildSkin& GetSkin() const { return m_skin; }
    juce::DragAndDropContainer* GetDropContainer() const { return m_links.dropContainer; }

    void paint(juce::Graphics& g) override;
    void resized() override {}

private:
    void BuildLabels();
    void BuildPalette();
    void SetAvailable(int index, bool available);

    QuickBuildLinks m_links;
    QuickBuildSkin m_skin;
    juce::uint32 m_lastPollMs = 0;
    std::unique_ptr<LUMLabelComponent> m_title, m_description;
    std::array<std::unique_ptr<grid::KvBlockComponent>, kCells> m_blocks;
    std::array<bool, kCells> m_available {};
};
}
