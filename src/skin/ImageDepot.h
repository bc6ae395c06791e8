#pragma once
#include "skin/SkinManager.h"

namespace skin
{
// One block type's pictures from the skin.
struct BLOCK_IMAGES
{
    virtual ~BLOCK_IMAGES() = default;

    juce::String typeName;
    juce::Array<juce::uint16> effectIds;
    juce::Image bgNormal;
    juce::Image bgBypassed;
    juce::Image iconMenu;
    juce::DrawableComposite* svgNormal = nullptr; // the skin manager's, not owned
    juce::DrawableComposite* svgBypassed = nullptr; // the skin manager's, not owned
};

struct KVBLOCK_IMAGES : BLOCK_IMAGES
{
};

// The skin's block pictures and the block drag cursors, found by effect id.
class ImageDepot
{
public:
    virtual ~ImageDepot() = default;

    // Appends each record's effect ids by its type name; call once after the records are added.
    virtual void AssignEffectIds() = 0;

    // Fills the cursors and records from the grid's skin section ("MouseCursors", "BlockIcons"), then
    // assigns the effect ids. The skin may be null: records then get names only.
    void LoadFromGridSkin(const SkinManager* skin, const juce::XmlElement& gridSection);

    // The block library menu's entry drawables from the skin section "BlockLibraryMenu": each "Widget" named
    // "menuBlock" or "menuChannel" names a skin drawable in "image"; a copy replaces the one held before.
    void LoadLibraryMenuDrawables(const SkinManager& skin, const juce::XmlElement& section);

    // The first record whose effect ids contain the id, or null.
    const BLOCK_IMAGES* FindBlockImages(juce::uint16 effectId) const;

    std::unique_ptr<juce::MouseCursor> m_cursorMove;
    std::unique_ptr<juce::MouseCursor> m_cursorSwap;
    std::unique_ptr<juce::MouseCursor> m_cursorCopy;
    std::unique_ptr<juce::MouseCursor> m_cursorNotAllowed;
    juce::OwnedArray<BLOCK_IMAGES> m_blockImages;
    std::unique_ptr<juce::Drawable> m_menuBlock;
    std::unique_ptr<juce::Drawable> m_menuChannel;

private:
    void LoadCursor(const SkinManager* skin, const juce::XmlElement& cursor);
    void LoadBlockIcon(const SkinManager* skin, const juce::XmlElement& icon);
};
}
