/*
 * Draws the state of device slots into the list's cells and answers questions about it.
 * ShowLocation copies a slot's name and colour, then derives the change mark from its flags and
 * refreshes the cab badge. Two sets of indices, pending and saved, remember what each cell shows,
 * and an index in neither is unchanged. IsLocationBlocked works separately from those sets,
 * judging emptiness by the cell's text, the slot's flags and, for NAM slots, the model data.
 */
#include "manager/ManagerCells.h"
#include "manager/ChangeGlyphs.h"
#include "app/KvGlobalConfiguration.h"
#include "app/Utf8Text.h"
#include "controls/list/LumScrollableListCtrl.h"
#include "nam/NamSysEx.h"
#include <cstring>

namespace manager
{

// The skin values are held by reference and must outlive this object. Cab badges and NAM icons are
// read from the skin once, here.
ManagerCells::ManagerCells(ManagerSession& session, const ManagerSkinValues& skinValues)
    : m_session(session), m_skinValues(skinValues)
{
    m_hasCabBadges = paramctrl::ReadCabPickerSettings(session.links.skin, m_cabBadges);
    paramctrl::ReadNamPickerIcons(session.links.skin, m_namIcons);
}

ManagerItemLook ManagerCells::ItemLook() const
{
    ManagerItemLook look;
    // The look carries pointers into the settings and into this object, so it must not be kept
    // longer than either. Null stands for no colours or no badges.
    look.colours = m_session.links.settings != nullptr ? &m_session.links.settings->m_colorAssignments : nullptr;
    look.cabBadges = m_hasCabBadges ? &m_cabBadges : nullptr;
    look.namIcons = m_namIcons;
    return look;
}

void ManagerCells::ShowLocation(int index)
{
    const auto* location = m_session.Current().locations.Get(index);
    auto* list = m_session.list;
    if (location == nullptr || list == nullptr)
        return;
    const auto name = location->name.isEmpty() ? managerjobs::kEmptyName : location->name;
    const bool hasColour = location->hasColour;
    const auto colour = location->colour;
    // The name is captured by reference, which requires the callback to run before this method
    // returns.
    list->UpdateItem(index, [&name, hasColour, colour](SLC_ITEM& item) {
        item.name = name;
        SetColourMark(item, hasColour, colour);
    });
    // Nonzero flags mark the cell as pending, and zero flags clear both marks. A saved mark
    // therefore has to be set after this method, or it is wiped.
    if (location->flags != 0)
        ShowCellState(index, true);
    else
        ClearCellState(index);
    UpdateCellBadge(index);
}

// An empty or cleared slot loses the badge of the cab it held; a filled one shows the badge of its content.
void ManagerCells::UpdateCellBadge(int index)
{
    if (m_session.currentTab != 1 || m_session.list == nullptr)
        return;
    auto& locations = m_session.Current().locations;
    const auto* location = locations.Get(index);
    const bool empty = location == nullptr || location->name.isEmpty() || location->name == managerjobs::kEmptyName
                       || location->name == "EMPTY";
    // A resolution of -1 stands for no badge and spares the lookup for empty slots.
    const int resolution = empty ? -1 : locations.ResolveCabResolution(index);
    const auto* badges = m_hasCabBadges ? &m_cabBadges : nullptr;
    m_session.list->UpdateItem(index, [resolution, badges](SLC_ITEM& item) { SetCabBadge(item, resolution, badges); });
}

// Each call adds the index to one set and removes it from the other, so no cell is pending and
// saved at once. The sets change even when there is no list to draw in.
void ManagerCells::ShowCellState(int index, bool pending)
{
    (pending ? m_pendingCells : m_savedCells).insert(index);
    (pending ? m_savedCells : m_pendingCells).erase(index);
    if (m_session.list == nullptr)
        return;
    const auto colour = pending ? m_skinValues.pendingColor : m_skinValues.savedColor;
    auto marker = ChangeMarker(pending, colour);
    m_session.list->UpdateItem(index, [colour, &marker](SLC_ITEM& item) {
        item.hasNumberColour = true;
        item.numberColour = colour;
        // Must be set before the marker is moved into the item below; after the move the pointer
        // is null and the image would never show.
        item.showImage = marker != nullptr;
        item.imageSize = kChangeGlyphSize;
        item.image = std::move(marker);
    });
}

// A skin without "pendingColor" marks pending slots with its red dot and saved ones with nothing.
std::unique_ptr<juce::Drawable> ManagerCells::ChangeMarker(bool pending, juce::Colour colour) const
{
    // With the skin's pending colour, both states get a glyph; otherwise only a pending cell can
    // get a picture, and only if the red dot image is valid.
    if (m_skinValues.hasPendingColor)
        return pending ? PendingGlyph(colour) : SavedGlyph(colour);
    if (!pending || !m_skinValues.redDot.isValid())
        return nullptr;
    auto dot = std::make_unique<juce::DrawableImage>();
    dot->setImage(m_skinValues.redDot);
    return dot;
}

void ManagerCells::ClearCellState(int index)
{
    m_pendingCells.erase(index);
    m_savedCells.erase(index);
    if (m_session.list == nullptr)
        return;
    const auto colour = m_skinValues.numbersColor;
    m_session.list->UpdateItem(index, [colour](SLC_ITEM& item) {
        item.hasNumberColour = false;
        item.numberColour = colour;
        item.showImage = false;
        item.image.reset();
    });
}

// Only the sets are emptied; cells already drawn keep their marks until they are shown again.
void ManagerCells::ForgetStates()
{
    m_pendingCells.clear();
    m_savedCells.clear();
}

bool ManagerCells::ShowsUnchanged(int index) const
{
    return m_pendingCells.count(index) == 0 && m_savedCells.count(index) == 0;
}

bool ManagerCells::ShowsPending(int index) const
{
    return m_pendingCells.count(index) != 0;
}

bool ManagerCells::ShowsSaved(int index) const
{
    return m_savedCells.count(index) != 0;
}

bool ManagerCells::IsLocationBlocked(int index) const
{
    const auto& state = m_session.Current();
    if (m_session.currentTab == 0 || index < 0 || index >= state.locations.GetCount())
        return false;
    // The text on show is tested first, so a cell reading as the empty placeholder is blocked
    // whatever its slot's flags say.
    const auto* item = m_session.list != nullptr ? m_session.list->ItemAt(index) : nullptr;
    if (item != nullptr && item->name.trim() == managerjobs::kEmptyName)
        return true;
    // A bit test, so a cleared slot is recognised even when other flags are set with it.
    const auto slotFlags = state.locations.ReadFlags(index);
    if ((slotFlags & managerjobs::LOCATION_CLEARED) != 0)
        return true;
    if (m_session.IsCabTab())
        return false;
    // A NAM slot holding a model that is not valid or has no name is as good as empty.
    const auto* location = state.locations.Get(index);
    // Without data there is no model to judge, so the slot counts as not blocked; data that fails
    // to parse is treated the same way.
    if (location->data.isEmpty())
        return false;
    auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
    LUM_NAM::ResetNamModel(*model);
    juce::uint8 bank = 0;
    juce::uint16 slot = 0;
    if (!LUM_NAM::ParseNamModelSyx(location->data, *model, bank, slot))
        return false;
    const auto& name = model->metadata.name;
    // strnlen bounds the read for a name that fills its array with no terminator. A name of only
    // spaces trims to nothing and blocks the slot.
    return model->valid == 0 || app::TextFromUtf8(name, strnlen(name, sizeof(name))).trim().isEmpty();
}
}
