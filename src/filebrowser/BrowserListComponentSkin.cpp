/*
 * Builds the pane's child controls and colours from the widgets of one skin section, matching each
 * by name. It runs from the constructor, and whatever the skin omits keeps its default: colours
 * stay as declared and controls stay null, which is why the other methods test them before use.
 * Stacking and the clear button's visibility are settled after the loop, so they don't depend on
 * the order of widgets in the skin.
 */
#include "controls/WidgetSkinReader.h"
#include "skin/SkinWidgets.h"
#include "controls/buttons/LUMDrawableButton.h"
#include "controls/readout/EditFieldProps.h"
#include "filebrowser/BrowserListComponent.h"
#include "skin/SkinValues.h"

void BrowserListComponent::LoadSkin(const skin::SkinManager* skin)
{
    for (const auto* widget : skin::WidgetsOfSection(skin, "BrowserList"))
    {
        const controls::WidgetSkinReader read(skin, widget);
        const auto name = widget->getStringAttribute("name");
        if (name == "backgroundFill")
            read.Colour("color", backgroundColour);
        else if (name == "searchBackground")
        {
            read.Colour("color", searchBarColour);
            // Without a height the default of 30 stays; a negative one becomes 0, which paints no
            // bar.
            if (read.Has("height"))
                searchBarHeight = juce::jmax(0, read.Int("height"));
        }
        else if (name == "searchField")
        {
            controls::EditFieldProps props;
            controls::ReadEditFieldProps(skin, widget, props);
            searchField = controls::CreateReadout(props);
            controls::ReadTextEditorColours(*searchField, widget);
            searchField->BindListener(this);
            addAndMakeVisible(searchField.get());
        }
        else if (name == "searchClear")
        {
            controls::DrawableButtonProps props;
            controls::ReadDrawableButtonProps(skin, widget, props);
            SetClearButton(CreateDrawableButton(props));
            hideClearWhenEmpty = read.Bool("hideWhenEmpty");
        }
        else if (name == "list")
        {
            juce::Rectangle<int> bounds;
            read.Rect("bounds", bounds);
            // The width given here lasts until resized() replaces it with the pane's own.
            list = std::make_unique<LumScrollableListCtrl>(bounds.getX(), bounds.getY(), bounds.getWidth(),
                                                           bounds.getHeight());
            list->grid.layoutMode = (int) controls::ListLayoutMode::FixedColumns;
            list->grid.layoutCount = 1;
            list->grid.fitWidthToContent = true;
            list->grid.configuredCellHeight = read.Int("cellHeight", 22);
            list->look.fillBackground = read.Colour("backgroundColor", list->look.backgroundColour);
            // Starts from the list's current name colour, so a skin without "fontColor" still
            // passes a defined colour to SetNameFonts.
            juce::Colour text = list->look.nameColour;
            read.Colour("fontColor", text);
            juce::Font font;
            read.Font("font", font);
            const auto height = (float) read.Decimal("fontSize", 13.0);
            list->SetNameFonts(&font, &font, &font, &font, text, text, height);
            list->options.multipleSelection = true;
            // The lambda holds a bare this pointer, so the destructor has to replace it before the
            // pane goes.
            list->OnChange([this](int code, int) { ListChanged(code); });
            addAndMakeVisible(list.get());
        }
    }
    // The order matters: the field is raised above the list, then the button above the field,
    // where it would otherwise be covered if they overlap.
    if (searchField != nullptr)
        searchField->toFront(false);
    if (clearButton != nullptr)
        clearButton->toFront(false);
    // Needed last, because hideClearWhenEmpty is read only after SetClearButton has already made
    // the button visible.
    UpdateClearButton();
}
