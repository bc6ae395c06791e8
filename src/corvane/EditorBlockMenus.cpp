/*
 * Builds the insert and library menus by handing the editor's links to the free menu builders in
 * this namespace. Each call wraps the linked device manager in a short-lived adapter that answers
 * the builders' questions, and passes null where a link is absent. CreateInsertBlockMenu gives its
 * builder a callback into the member AddEffectMenuItem, which makes an adapter of its own for the
 * item.
 */
#include "corvane/EditorBlockMenus.h"
#include "app/AppCommandIds.h"
#include "device/NexoDeviceManager.h"
#include <optional>

namespace corvane
{
namespace
{
// The device model as the block menus ask it.
class DeviceModelMenuSource : public BlockMenuDevice
{
public:
    explicit DeviceModelMenuSource(const device::NexoDeviceManager& device) : m_device(device) {}

    juce::Array<juce::uint16> GetGridEffectIds() const override
    {
        // The result has one id per cell delivered, in the same order; repeated ids are kept.
        juce::Array<device::GridCell> cells;
        m_device.CurrentPreset().GetGridCells(cells);
        juce::Array<juce::uint16> ids;
        for (const auto& cell : cells)
            ids.add(cell.effectId);
        return ids;
    }

    bool HasEffect(int effectId) const override { return m_device.EffectIds().IsAvailable(effectId); }

    bool CanInsertBlock(juce::uint16 effectId, const juce::Array<juce::uint16>& presentIds) const override
    {
        return m_device.EffectIds().CanInsert(effectId, presentIds);
    }

    bool SupportsFw20() const override { return m_device.Features().SupportsFw20(); }

    // A block of that type the device has, not yet in the grid, that the device accepts.
    bool HasInsertableEffectIdOfType(int blockType) const override
    {
        return m_device.EffectIds().FindInsertable(blockType, nullptr);
    }

private:
    const device::NexoDeviceManager& m_device;
};

// The optional keeps the adapter in the calling function's own frame, so a pointer taken with
// &*device is good only until that function returns. Without a device manager it is empty, and the
// builders get a null device.
std::optional<DeviceModelMenuSource> MenuSourceOf(const device::NexoDeviceManager* device)
{
    if (device == nullptr)
        return std::nullopt;
    return DeviceModelMenuSource(*device);
}
}

const juce::OwnedArray<skin::BLOCK_IMAGES>* EditorBlockMenus::BlockIconRecords() const
{
    // The address is that of the depot's own array, so the records stay the depot's and must not
    // be used after it.
    return m_links.images != nullptr ? &m_links.images->m_blockImages : nullptr;
}

void EditorBlockMenus::AddEffectMenuItem(juce::PopupMenu* menu, juce::uint16 effectId, bool enabled,
                                         const juce::Array<juce::uint16>& excluded, juce::Image& iconHolder)
{
    const auto device = MenuSourceOf(m_links.device);
    // The qualifier is needed: unqualified, the name would find this member first and not the free
    // function.
    corvane::AddEffectMenuItem(menu, effectId, enabled, excluded, iconHolder, device ? &*device : nullptr,
                               BlockIconRecords());
}

juce::PopupMenu* EditorBlockMenus::CreateInsertBlockMenu(juce::PopupMenu* menu)
{
    const bool enabled = IsCommandEnabled(m_links.commandManager, app::cmd::kInsertBlock);
    const auto device = MenuSourceOf(m_links.device);
    auto* target = menu != nullptr ? menu : new juce::PopupMenu();
    AddInsertBlockItems(*target, enabled, device ? &*device : nullptr, BlockIconRecords(),
                        [this](juce::PopupMenu* m, juce::uint16 id, bool on, const juce::Array<juce::uint16>& excluded,
                               juce::Image& holder) { AddEffectMenuItem(m, id, on, excluded, holder); });
    return target;
}

std::unique_ptr<juce::PopupMenu> EditorBlockMenus::CreateBlockLibraryMenu()
{
    const auto device = MenuSourceOf(m_links.device);
    LibraryMenuInputs inputs;
    inputs.commandEnabled = IsCommandEnabled(m_links.commandManager, app::cmd::kInsertLibraryBlock);
    // Calling an empty std::function throws, so it is tested first; an unset callback counts as no
    // selection.
    inputs.selectedEffectId = m_links.selectedBlock ? m_links.selectedBlock() : 0;
    inputs.device = device ? &*device : nullptr;
    const auto* images = m_links.images;
    // The first value says whether there is a depot at all. The pointers after it cannot tell
    // that, as an image pointer may be null with a depot present too.
    inputs.iconSources = { images != nullptr, BlockIconRecords(),
                           images != nullptr ? images->m_menuBlock.get() : nullptr,
                           images != nullptr ? images->m_menuChannel.get() : nullptr };
    return corvane::CreateBlockLibraryMenu(m_links.library, m_links.commandManager, inputs, m_libraryIcons);
}
}
