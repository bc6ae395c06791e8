#pragma once
#include "grid/DeviceGridModel.h"
#include "grid/GridUnitContent.h"
#include "support/IdentifiedKestrel.h"
#include <array>
#include <memory>

namespace benchsupport
{
// The grid over an identified emulated Kestrel, as the main window builds it and refreshes it on every heartbeat.
struct GridOverKestrel
{
    using Cells = std::array<juce::uint16, grid::kCellCount>;

    void Build(IdentifiedKestrel& emulated)
    {
        device = emulated.manager.get();
        model = std::make_unique<grid::DeviceGridModel>(*emulated.manager);
        grid::GridLinks links;
        links.skin = &emulated.skin;
        links.device = emulated.manager.get();
        links.prompts = &emulated.prompts;
        links.clock = &emulated.clock;
        links.model = model.get();
        view = std::make_unique<grid::GridUnitContent>(links);
    }

    // The heartbeat's refresh; true when it changed the blocks the grid shows.
    bool Refresh()
    {
        const auto before = Shown();
        view->RefreshFromDevice();
        return Shown() != before;
    }

    // The block of every cell as the grid shows it (0: empty).
    Cells Shown() const
    {
        Cells shown {};
        for (int row = 0; row < grid::kRows; ++row)
            for (int column = 0; column < grid::kColumns; ++column)
                if (const auto* block = view->GetBlock(row, column))
                    shown[grid::CellIndexOf(row, column)] = block->GetBlockId();
        return shown;
    }

    // The block of every cell of the preset the device model holds.
    Cells Held() const
    {
        Cells held {};
        juce::Array<device::GridCell> cells;
        if (device->CurrentPreset().GetGridCells(cells))
            for (int i = 0; i < cells.size() && i < grid::kCellCount; ++i)
                held[static_cast<size_t>(i)] = cells[i].effectId;
        return held;
    }

    bool ShowsHeld() const { return Shown() == Held(); }

    const device::KvDeviceManager* device = nullptr;
    std::unique_ptr<grid::DeviceGridModel> model;
    std::unique_ptr<grid::GridUnitContent> view;
};
}
