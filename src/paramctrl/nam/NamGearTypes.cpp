/*
 * Interprets the gear-type texts of NAM models for display and for the model picker. The texts
 * become a model type, a caption, a readable name and a row of icons, while the picker's sorting
 * and filtering work back from the text in an item's first column. MakeNamPickerSortFilter ties
 * the comparison and the filter to a remembered choice. ReadNamPickerIcons loads from the skin the
 * images that GetNamTypeIcon places.
 */
#include "paramctrl/nam/NamGearTypes.h"
#include "skin/SkinManager.h"

namespace paramctrl
{
namespace
{
// Unused slots are recognised by this exact name alone, so items for empty slots must carry it
// unchanged for sorting and filtering to work.
const char* const kEmptySlotName = "<EMPTY>";

bool IsAsciiLetter(juce::juce_wchar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

juce::juce_wchar LowerAscii(juce::juce_wchar c)
{
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

// Matches the word from position at, ignoring the case of ASCII letters. A run of other characters
// in the word matches any run of at least one in the text, and the match may not stop inside a
// longer word. So "full-rig" matches "Full_Rig" and "full - rig" but not "fullrig", and "amp"
// matches "amp2" but not "ample".
bool GearWordAt(const juce::String& text, int at, const juce::String& word)
{
    const int textLength = text.length();
    const int wordLength = word.length();
    int t = at;
    int w = 0;
    while (w < wordLength)
    {
        if (IsAsciiLetter(word[w]))
        {
            if (t >= textLength || LowerAscii(text[t]) != LowerAscii(word[w]))
                return false;
            ++t;
            ++w;
            continue;
        }
        while (w < wordLength && !IsAsciiLetter(word[w]))
            ++w;
        if (t >= textLength || IsAsciiLetter(text[t]))
            return false;
        while (t < textLength && !IsAsciiLetter(text[t]))
            ++t;
    }
    return t >= textLength || !IsAsciiLetter(text[t]);
}

juce::String FirstCellText(const SLC_ITEM& item)
{
    return item.columns.empty() ? juce::String() : item.columns.front().text;
}

// The picker's filter name of a known type; empty for the others.
juce::String KnownTypeName(NamModelType type)
{
    switch (type)
    {
        case NamTypeAmp: return "Amp Head";
        case NamTypeAmpCab: return "Amp+Cab";
        case NamTypePedal: return "Pedal";
        case NamTypeFullRig: return "Full-Rig";
        case NamTypeOther: break;
    }
    return {};
}

// The type a list's type cell stands for: the cell shows the player's name of a known type, or a gear-type text.
NamModelType TypeOfCell(const juce::String& text)
{
    // Display names have to be tried first: "Amp+Cab" is not a gear-type text that GetNamModelType
    // knows, so it would come out as the other type.
    for (const auto type : { NamTypeAmp, NamTypeAmpCab, NamTypePedal, NamTypeFullRig })
        if (text == KnownTypeName(type))
            return type;
    return GetNamModelType(text);
}

std::unique_ptr<juce::Drawable> IconOf(const juce::Image& image)
{
    auto drawable = std::make_unique<juce::DrawableImage>();
    drawable->setImage(image);
    return drawable;
}

// A vector icon drawn at 64 pixels high, its width following its view box.
juce::Image ImageOfDrawable(const juce::Drawable& drawable)
{
    constexpr int kIconHeight = 64;
    const auto* composite = dynamic_cast<const juce::DrawableComposite*>(&drawable);
    // The content area keeps an icon's intended margins; the drawn bounds serve when there is
    // none. If both are empty, the null image returned avoids a division by a zero height and
    // later becomes a blank slot.
    auto area = composite != nullptr ? composite->getContentArea() : juce::Rectangle<float>();
    if (area.isEmpty())
        area = drawable.getDrawableBounds();
    if (area.isEmpty())
        return {};
    // An area of 48 by 24 gives an image of 128 by 64. The lower limit of 1 keeps a very narrow
    // icon from rounding to a width of zero.
    const int width = juce::jmax(1, juce::roundToInt(kIconHeight * area.getWidth() / area.getHeight()));
    juce::Image image(juce::Image::ARGB, width, kIconHeight, true);
    juce::Graphics g(image);
    const auto fit = juce::RectanglePlacement(juce::RectanglePlacement::centred)
                         .getTransformToFit(area, image.getBounds().toFloat());
    drawable.draw(g, 1.0f, fit);
    return image;
}

// An invalid image still adds a null icon, so that the following icons keep their places. Both
// lists grow together, and one index refers to an icon and its span.
void AddSlot(SLC_COLUMN& cell, const juce::Image& image, int span)
{
    cell.icons.push_back(image.isValid() ? IconOf(image) : nullptr);
    cell.iconCounts.push_back(juce::jmax(1, span));
}
}

NamModelType GetNamModelType(const juce::String& gearType)
{
    // The whole text is compared after lowercasing and turning hyphens into underscores: "Amp-Cab"
    // is recognised, while "amp head" falls through to the other type.
    const auto text = gearType.toLowerCase().replaceCharacter('-', '_');
    if (text == "amp")
        return NamTypeAmp;
    if (text == "amp_cab")
        return NamTypeAmpCab;
    if (text == "amp_pedal_cab" || text == "full_rig")
        return NamTypeFullRig;
    if (text == "pedal")
        return NamTypePedal;
    return NamTypeOther;
}

juce::String GetNamModelTypeCaption(const juce::String& gearType)
{
    switch (GetNamModelType(gearType))
    {
        case NamTypeAmp: return "Amp Head - Requires Cabinet IR";
        case NamTypeAmpCab: return "Amp+Cab - No IR Required";
        case NamTypePedal: return "Pedal";
        case NamTypeFullRig: return "Full Rig - No IR Required";
        case NamTypeOther: break;
    }
    return {};
}

juce::String GetNamGearTypeName(const juce::String& gearType)
{
    if (const auto known = KnownTypeName(GetNamModelType(gearType)); known.isNotEmpty())
        return known;
    // An unknown type is only tidied: " bass_preamp " becomes "Bass preamp". Empty input stays
    // empty, since both substrings are then empty.
    auto words = gearType.trim().replaceCharacters("_-", "  ");
    return words.substring(0, 1).toUpperCase() + words.substring(1);
}

bool HasGearWord(const juce::String& text, const juce::String& word)
{
    if (word.isEmpty())
        return false;
    // A match may start only at the beginning of the text or after a non-letter, so "amp" is found
    // in "pre-amp" but not in "preamp". GearWordAt checks the other end.
    for (int at = 0; at < text.length(); ++at)
        if ((at == 0 || !IsAsciiLetter(text[at - 1])) && GearWordAt(text, at, word))
            return true;
    return false;
}

// Fills both cells from scratch. An unoccupied slot ignores its gear type and gets no text and
// three blank icon places.
void GetNamTypeIcon(const juce::String& gearType, bool occupied, const CellIconSet& icons, SLC_COLUMN& typeCell,
                    SLC_COLUMN& iconCell)
{
    const auto text = occupied ? gearType.trim() : juce::String();
    int flags = 0;
    // The bits are 1 for amp, 2 for cab and 4 for pedal. "amp_cab" gives 3 and "amp_pedal_cab"
    // gives 7, the value set directly for a full rig, whose text need not name its parts.
    if (HasGearWord(text, "full-rig"))
        flags = 7;
    else
        flags = (HasGearWord(text, "amp") ? 1 : 0) | (HasGearWord(text, "cab") ? 2 : 0)
                | (HasGearWord(text, "pedal") ? 4 : 0);

    typeCell = SLC_COLUMN();
    typeCell.text = text.isNotEmpty() ? GetNamGearTypeName(text) : juce::String();

    iconCell = SLC_COLUMN();
    if (occupied && flags == 0)
    {
        // The spans add up to 3 in each branch, so the icon cells stay aligned from row to row:
        // one icon across three places, three blanks, or three single places.
        if (icons.other.isValid())
            AddSlot(iconCell, icons.other, 3);
        else
            for (int i = 0; i < 3; ++i)
                AddSlot(iconCell, {}, 1);
    }
    else
    {
        AddSlot(iconCell, (flags & 1) != 0 ? icons.amp : juce::Image(), 1);
        AddSlot(iconCell, (flags & 2) != 0 ? icons.cab : juce::Image(), 1);
        AddSlot(iconCell, (flags & 4) != 0 ? icons.pedal : juce::Image(), 1);
    }
    iconCell.iconSize = icons.iconSize;
    iconCell.gap = icons.iconSpacing;
}

int CompareNamPickerItems(const SLC_ITEM& a, const SLC_ITEM& b, int sortIndex)
{
    // Calling all items equal leaves the slots in their given order as long as the list is sorted
    // stably.
    if (sortIndex == 0)
        return 0;
    const bool aUsed = a.name != kEmptySlotName;
    const bool bUsed = b.name != kEmptySlotName;
    // Used slots come before empty ones whichever of the other sort orders is chosen, and two
    // empty slots count as equal.
    if (aUsed != bUsed)
        return aUsed ? -1 : 1;
    if (!aUsed)
        return 0;
    // Types are compared by their shown text, and equal types fall through to the name, so two
    // "Pedal" rows are ordered by name.
    if (sortIndex == 2)
        if (const int byType = FirstCellText(a).compareIgnoreCase(FirstCellText(b)); byType != 0)
            return byType;
    return a.name.compareIgnoreCase(b.name);
}

bool FilterNamPickerItem(const SLC_ITEM& item, int filterIndex)
{
    // Only this first choice keeps the empty slots; the others drop them before looking at a type.
    if (filterIndex == 0)
        return true;
    if (item.name == kEmptySlotName)
        return false;
    const auto type = TypeOfCell(FirstCellText(item));
    // The numbers are positions in the filterNames of MakeNamPickerSortFilter, so 3 is "Full-Rig"
    // and 4 is "Pedal". Reordering that list means changing these cases too; "Other" is served by
    // the default.
    switch (filterIndex)
    {
        case 1: return type == NamTypeAmp;
        case 2: return type == NamTypeAmpCab;
        case 3: return type == NamTypeFullRig;
        case 4: return type == NamTypePedal;
        default: return type == NamTypeOther;
    }
}

PICKER_SORT_FILTER MakeNamPickerSortFilter(NamPickerChoice& remembered)
{
    PICKER_SORT_FILTER config;
    config.sortNames = { "Number", "Name", "Type" };
    config.filterNames = { "All", "Amp Head", "Amp+Cab", "Full-Rig", "Pedal", "Other" };
    config.sortIndex = remembered.sortIndex;
    config.filterIndex = remembered.filterIndex;
    config.compare = CompareNamPickerItems;
    config.filter = FilterNamPickerItem;
    // The callback holds a reference, so the remembered choice must outlive the returned
    // configuration and any copy of its callback. Writing back here lets the next configuration
    // start from the last selection.
    config.onChange = [&remembered](int sortIndex, int filterIndex) {
        remembered.sortIndex = sortIndex;
        remembered.filterIndex = filterIndex;
    };
    return config;
}

bool ReadNamPickerIcons(const skin::SkinManager* skin, CellIconSet& icons)
{
    // Clearing first means that a failed read leaves no icons from an earlier skin behind.
    icons = CellIconSet();
    const auto* section = skin != nullptr ? skin->FindSection("NamPickerIcons") : nullptr;
    if (section == nullptr)
        return false;
    icons.iconSize = section->getIntAttribute("iconSize");
    icons.iconSpacing = section->getIntAttribute("iconSpacing");
    // A drawable of the given name is preferred and rendered to an image, with a named image as
    // the fallback. A key that is absent or empty gives a null image, which ends up as blank space
    // in the row.
    const auto image = [&](const char* key) {
        const auto name = section->getStringAttribute(key);
        if (name.isEmpty())
            return juce::Image();
        if (const auto* drawable = skin->GetDrawable(name, false))
            return ImageOfDrawable(*drawable);
        return skin->GetImageNamed(name);
    };
    icons.amp = image("iconAmp");
    icons.cab = image("iconCab");
    icons.pedal = image("iconPedal");
    icons.other = image("iconOther");
    // Success means that the section exists; single icons may still be invalid, which
    // GetNamTypeIcon allows for.
    return true;
}
}
