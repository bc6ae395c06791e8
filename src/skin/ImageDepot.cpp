/*
 * Fills the depot with cursors, block icons and menu drawables named in the skin's XML, looking
 * each picture up in the skin manager. Block records are added first and given their effect ids
 * afterwards, and lookup by id works from then on. Menu drawables are owned by the depot, while
 * the drawables in block records stay with the skin manager, so the manager must keep them for as
 * long as the records are used.
 */
#include "skin/ImageDepot.h"
#include "app/GuardedXml.h"
#include "skin/SkinValues.h"

namespace skin
{
namespace
{
// Passes false to get the manager's own drawable, which must not be deleted here. Gives null for
// an empty name or a drawable that is not a composite.
juce::DrawableComposite* KeptComposite(const SkinManager& skin, const juce::String& name)
{
    return name.isEmpty() ? nullptr : dynamic_cast<juce::DrawableComposite*>(skin.GetDrawable(name, false));
}
}

void ImageDepot::LoadFromGridSkin(const SkinManager* skin, const juce::XmlElement& gridSection)
{
    for (auto* group : gridSection.getChildIterator())
    {
        if (app::HasTag(*group, "MouseCursors", app::TagCase::ignored))
        {
            for (auto* cursor : group->getChildIterator())
                if (app::HasTag(*cursor, "Cursor", app::TagCase::ignored))
                    LoadCursor(skin, *cursor);
        }
        else if (app::HasTag(*group, "BlockIcons", app::TagCase::ignored))
        {
            for (auto* icon : group->getChildIterator())
                if (app::HasTag(*icon, "BlockIcon", app::TagCase::ignored))
                    LoadBlockIcon(skin, *icon);
        }
    }
    // Runs after the loop because ids are matched to records by type name, so all records must
    // exist by then.
    AssignEffectIds();
}

void ImageDepot::LoadLibraryMenuDrawables(const SkinManager& skin, const juce::XmlElement& section)
{
    for (const auto* widget : app::ChildrenByTag(section, "Widget", app::TagCase::ignored))
    {
        const auto name = widget->getStringAttribute("name");
        auto* slot = name == "menuBlock" ? &m_menuBlock : name == "menuChannel" ? &m_menuChannel : nullptr;
        if (slot == nullptr)
            continue;
        // Passes true to get a drawable the slot can own. If the skin has none by that name, the
        // earlier one stays; if a widget is repeated, the last one found wins.
        if (auto* drawable = skin.GetDrawable(widget->getStringAttribute("image"), true))
            slot->reset(drawable);
    }
}

void ImageDepot::LoadCursor(const SkinManager* skin, const juce::XmlElement& cursor)
{
    if (skin == nullptr)
        return;
    const auto name = cursor.getStringAttribute("name");
    std::unique_ptr<juce::MouseCursor>* slot = name == "Move"         ? &m_cursorMove
                                               : name == "Swap"       ? &m_cursorSwap
                                               : name == "Copy"       ? &m_cursorCopy
                                               : name == "NotAllowed" ? &m_cursorNotAllowed
                                                                      : nullptr;
    // Names are matched with their case, and an unknown one is ignored. A picture that is missing
    // likewise leaves the slot as it was.
    if (slot == nullptr)
        return;
    const auto image = skin->GetImageNamed(cursor.getStringAttribute("image"));
    if (!image.isValid())
        return;
    *slot = std::make_unique<juce::MouseCursor>(image, ReadSkinInt(cursor.getStringAttribute("hotSpotX")),
                                                ReadSkinInt(cursor.getStringAttribute("hotSpotY")));
}

void ImageDepot::LoadBlockIcon(const SkinManager* skin, const juce::XmlElement& icon)
{
    // The record is added before the skin is checked, so without a skin it still has its name and
    // can be given effect ids.
    auto* record = m_blockImages.add(new KVBLOCK_IMAGES());
    record->typeName = icon.getStringAttribute("name");
    if (skin == nullptr)
        return;

    // An attribute that is absent or empty gives an invalid image without asking the skin.
    auto image = [&](const char* attribute) {
        const auto name = icon.getStringAttribute(attribute);
        return name.isEmpty() ? juce::Image() : skin->GetImageNamed(name);
    };
    record->iconMenu = image("iconMenu");
    record->bgNormal = image("bgNormal");
    record->bgBypassed = image("bgBypasssed");
    record->svgNormal = KeptComposite(*skin, icon.getStringAttribute("svgNormal"));
    record->svgBypassed = KeptComposite(*skin, icon.getStringAttribute("svgBypassed"));
    if (record->svgNormal != nullptr)
        record->svgNormal->setBoundingBox(record->svgNormal->getBoundingBox());
}

const BLOCK_IMAGES* ImageDepot::FindBlockImages(juce::uint16 effectId) const
{
    // If two records share an effect id, the one added earlier is returned.
    for (const auto* record : m_blockImages)
        if (record->effectIds.contains(effectId))
            return record;
    return nullptr;
}
}
