/*
 * Turns one skin section into the picker's child components and paints the dialog behind them.
 * Build reads the skin values first, makes the list from them, then walks the section's widgets
 * and matches each by name to the member it fills. Widget positions are relative to the dialog, so
 * they are shifted by its origin, and the search and slot panels are only remembered for
 * PaintBackdrop to draw. The children are handed the addresses of the listeners in Host, so those
 * listeners have to outlive them. FitStatusLine, PaintBackdrop and SetEnabled work on whatever
 * Build left and skip missing children.
 */
#include "controls/LabelBuilder.h"
#include "app/GuardedXml.h"
#include "controls/LabelProps.h"
#include "controls/buttons/DrawableButtonProps.h"
#include "controls/buttons/RectTextButtonBuilder.h"
#include "controls/readout/EditFieldProps.h"
#include "picker/PickerCellList.h"
#include "picker/PickerControls.h"
#include "skin/SkinValues.h"

namespace
{
// The space after each hex escape also ends it: a letter from A to F directly behind, such as the
// C of Click, would be read as one more hex digit.
const char* const kMultiSelectTooltip =
    "MULTI-SELECT MODE\nToggle to enable multiple selections for the purpose of assigning colors."
    "\n\n\xe2\x80\xa2 Click to select, shift-click to select a range."
    "\n\n\xe2\x80\xa2 Hold Command (Mac) or Control (Win) to select non-adjacent entries."
    "\n\n\xe2\x80\xa2 Right-click (or Ctrl-click on Mac) any selected item to assign a color to all.";

constexpr int kSearchMaxLength = 31;
}

namespace picker
{
// A null skin or an unknown section returns before anything is touched, so on a first call every
// child stays null.
void PickerControls::Build(const skin::SkinManager* skin, const juce::String& sectionName, const Host& host)
{
    const auto* section = skin != nullptr ? skin->FindSection(sectionName) : nullptr;
    if (section == nullptr)
        return;
    // Comes before any child is made, because BuildList takes its settings from m_skinValues and
    // InDialog takes the dialog's origin from it.
    m_skinValues = ReadPickerSkinValues(skin, *section);
    // JUCE stacks later children in front, so with the list added first, a widget that overlaps it
    // is drawn over it. Tag case is ignored below, but the widget names in BuildWidget are
    // compared with case.
    BuildList(skin, host);
    for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
        BuildWidget(skin, *widget, host);
}

// The list takes viewportBounds as they stand, without the InDialog shift that widgets get.
// PaintBackdrop draws the list surface from the same unshifted rectangle, so the two have to
// change together.
void PickerControls::BuildList(const skin::SkinManager* skin, const Host& host)
{
    // A reference, not a copy: the font setters below take the addresses of its members, which
    // live as long as this object does.
    const auto& v = m_skinValues;
    const auto b = v.viewportBounds;
    auto cellList = std::make_unique<PickerCellList>(b.getX(), b.getY(), b.getWidth(), b.getHeight());
    cellList->onDragRefused = host.onDragRefused;
    // The move leaves cellList null, so from here on the list is reached through m_list.
    m_list = std::move(cellList);
    auto& list = *m_list;
    list.grid.configuredCellWidth = v.cellWidth;
    list.grid.configuredCellHeight = v.cellHeight;
    list.grid.columnPadding = v.columnWidthSpacer;
    list.grid.layoutMode = (int) controls::ListLayoutMode::FitRows;
    list.SetNumberFont(&v.fontNumber, v.numbersColor, v.numbersFontSize);
    list.SetNameFonts(&v.fontPresetName, &v.fontBold, &v.fontItalic, &v.fontItalicBold, v.namesColor,
                      v.namesColorSelected, v.namesFontSize);
    // Badges use the number font by default. A badge font size above zero replaces both values
    // further down.
    list.look.badgeFont = v.fontNumber;
    list.look.badgeFontHeight = v.numbersFontSize;
    list.SetCellColours(v.mouseOverColor, v.selectionColor, v.overlappingColor);
    list.look.hoverOverlay = v.hoverOverlay;
    list.look.accentColour = v.selectionAccentColor;
    list.look.accentWidth = v.selectionAccentWidth;
    list.look.fillInset = v.cellFillInset;
    list.look.fillCornerRadius = v.cellFillRadius;
    list.grid.rightPadding = v.cellRightPadding;
    if (v.badgeFontSize > 0.0f)
    {
        list.look.badgeFontEnabled = true;
        list.look.badgeFont = v.fontBadge;
        list.look.badgeFontHeight = v.badgeFontSize;
    }
    list.grid.badgeAreaWidth = v.badgeAreaWidth;
    list.look.boldCurrentItem = v.boldCurrentItem;
    list.look.underlineCurrentItem = v.underlineCurrentItem;
    // An ARGB value of zero counts as not set and leaves the list's own unfocused colour in force.
    // A transparent colour with other bits set still counts as set.
    if (v.selectionColorUnfocused.getARGB() != 0)
    {
        list.look.unfocusedSelectionColour = v.selectionColorUnfocused;
        list.look.unfocusedSelectionEnabled = true;
    }
    list.prompts = &host.prompts;
    // The callback is copied into the lambda, so it still works once the Host struct is gone. It
    // must hold a function, since calling an empty std::function throws.
    list.OnChange([onListChange = host.onListChange](int code, int) { onListChange(code); });
    if (v.cellIcon.isNotEmpty() && skin != nullptr)
    {
        const auto icon = skin->GetImageNamed(v.cellIcon);
        if (icon.isValid())
            list.look.SetCellImage(icon);
    }
    list.setComponentID("picker.list");
    host.window.addAndMakeVisible(list);
}

// Each lambda below reads and places one kind of widget, and the chain after them picks the lambda
// and the member by name. A name that is not in the chain is ignored. The lambdas capture by
// reference, so they must not be kept beyond this call.
void PickerControls::BuildWidget(const skin::SkinManager* skin, const juce::XmlElement& widget, const Host& host)
{
    const auto name = widget.getStringAttribute("name");
    // Moves a child from dialog to window coordinates and adds it: with the dialog at 200, 100, a
    // widget at 20, 30 ends up at 220, 130. Call it once per child, because each call shifts the
    // current bounds again.
    const auto place = [this, &host, &name](juce::Component& c, bool visible = true) {
        // Known by the skin's name unless given another ("picker.btnRefresh", "picker.btnManage").
        if (c.getComponentID().isEmpty())
            c.setComponentID("picker." + name);
        c.setBounds(InDialog(c.getBounds()));
        host.window.addChildComponent(c);
        c.setVisible(visible);
    };
    const auto label = [&]() {
        controls::LabelProps props;
        controls::ReadLabelProps(skin, &widget, props);
        auto made = controls::CreateLabel(props);
        place(*made);
        return made;
    };
    // A null result means no button was made; it is passed on, so callers check before touching
    // the button.
    const auto rectButton = [&]() {
        auto made = controls::BuildRectTextButtonFromWidget(skin, &widget);
        if (made != nullptr)
        {
            place(*made);
            made->addListener(&host.buttons);
        }
        return made;
    };
    // Children made with visible set to false are placed and wired like the others but stay hidden
    // until someone shows them through their getter.
    const auto paintedButton = [&](bool visible) {
        controls::PaintedButtonProps props;
        controls::ReadPaintedButtonProps(skin, &widget, props);
        auto made = CreatePaintedButton(props);
        if (made != nullptr)
        {
            place(*made, visible);
            made->BindListener(&host.widgets);
        }
        return made;
    };
    const auto dropDown = [&](bool visible) {
        controls::LabelProps props;
        controls::ReadLabelProps(skin, &widget, props);
        auto made = std::make_unique<LUMPaintedDropDown>(host.prompts);
        // The control takes the full bounds before they are moved to a zero origin. The value
        // label lies inside the control, so it needs the same size but coordinates relative to the
        // control.
        made->setBounds(props.bounds);
        props.bounds = props.bounds.withZeroOrigin();
        made->SetValueLabel(props);
        place(*made, visible);
        made->BindListener(&host.widgets);
        return made;
    };
    const auto slot = [&](controls::SlotPanelProps& props, bool& present) {
        controls::ReadSlotPanelProps(&widget, props);
        // Shifting an empty rectangle yields just the dialog's origin, which is turned to float
        // because the panel bounds are floats.
        props.bounds += InDialog({}).getPosition().toFloat();
        present = true;
    };

    if (name == "fieldSearch")
    {
        controls::ReadPanelProps(&widget, m_searchPanel);
        m_searchPanel.bounds += InDialog({}).getPosition().toFloat();
        m_hasSearchPanel = true;
    }
    else if (name == "editSearch")
    {
        controls::EditFieldProps props;
        controls::ReadEditFieldProps(skin, &widget, props);
        m_search = controls::CreateReadout(props);
        m_search->SetInputRestrictions(kSearchMaxLength, controls::PrintableAscii());
        controls::ReadTextEditorColours(*m_search, &widget);
        // The placeholder is only stored here, for whoever reads GetExtras; the field itself is
        // not given it.
        m_extras.placeholderText = widget.getStringAttribute("placeholderText");
        m_extras.placeholderColour = skin::GetSkinColour(widget.getStringAttribute("placeholderColor", "ff999999"));
        // Set before place, which would otherwise name the field after its widget,
        // picker.editSearch.
        m_search->setComponentID("picker.search");
        place(*m_search);
        m_search->BindListener(&host.widgets);
    }
    else if (name == "btnSearchClear")
    {
        controls::DrawableButtonProps props;
        controls::ReadDrawableButtonProps(skin, &widget, props);
        m_searchClear = CreateDrawableButton(props);
        if (m_searchClear != nullptr)
        {
            place(*m_searchClear);
            m_searchClear->addListener(&host.buttons);
        }
        m_extras.hideClearWhenEmpty = widget.getBoolAttribute("hideWhenEmpty", false);
    }
    else if (name == "labelSearchIcon" || name == "labelColorFilter")
    {
        auto& target = name == "labelSearchIcon" ? m_searchIcon : m_colorLabel;
        target = label();
        // Lets clicks fall through the label to whatever lies behind it.
        target->setInterceptsMouseClicks(false, false);
    }
    else if (name == "statusLine")
    {
        m_statusLine = std::make_unique<SLCStatusLine>();
        // Kept apart from the component's own bounds so that FitStatusLine starts from the skin's
        // rectangle each time and repeated calls do not add up.
        m_statusLineBounds = InDialog(ReadSkinRect(widget.getStringAttribute("bounds")));
        if (skin != nullptr && widget.hasAttribute("font"))
            if (auto face = skin->GetTypeface(widget.getStringAttribute("font")))
                m_statusLine->font = juce::Font(face);
        m_extras.emptyText = widget.getStringAttribute("emptyText", "Nothing selected");
        m_statusLine->fontSize = (float) widget.getDoubleAttribute("fontSize", 16.0);
        m_statusLine->descriptionFontSize = (float) widget.getDoubleAttribute("descriptionFontSize", 13.0);
        m_statusLine->numberColour = skin::GetSkinColour(widget.getStringAttribute("numberColor", "ff8c8c8c"));
        m_statusLine->nameColour = skin::GetSkinColour(widget.getStringAttribute("nameColor", "ffe4e4e4"));
        m_statusLine->descriptionColour =
            skin::GetSkinColour(widget.getStringAttribute("descriptionColor", "ff6f6f6f"));
        m_statusLine->messageColour = skin::GetSkinColour(widget.getStringAttribute("emptyColor", "ff8c8c8c"));
        m_statusLine->gap = widget.getIntAttribute("gap", 10);
        m_statusLine->setBounds(m_statusLineBounds);
        host.window.addAndMakeVisible(*m_statusLine);
        m_statusLine->SetMessage(m_extras.emptyText);
    }
    else if (name == "btnRefresh" || name == "btnPushpin")
    {
        // Neither button wants the keyboard focus, so a click on one does not make it the focused
        // component.
        auto& target = name == "btnRefresh" ? m_refresh : m_pushpin;
        target = rectButton();
        if (target != nullptr)
            target->setWantsKeyboardFocus(false);
    }
    else if (name == "labelTitle")
    {
        m_title = label();
        // Looks at the height written in the skin, not the label's: a title with a height of 0
        // keeps its width and gets the standard strip height.
        if (ReadSkinRect(widget.getStringAttribute("bounds")).getHeight() == 0)
            m_title->setSize(m_title->getWidth(), kTitleStripHeight);
        m_extras.titleColour = m_title->findColour(juce::Label::textColourId);
    }
    else if (name == "labelJump")
        m_jumpLabel = label();
    else if (name == "slotJumpButton")
        slot(m_jumpSlot, m_hasJumpSlot);
    else if (name == "btnJump")
    {
        // The buttons are spaced by the step read from slotJumpButton, so that widget has to be
        // built before this one.
        controls::PaintedButtonProps props;
        controls::ReadPaintedButtonProps(skin, &widget, props);
        CreateJumpButtons(props, widget.getIntAttribute("selectionWidth", 0), host);
    }
    else if (name == "slotManageButton")
        slot(m_manageSlot, m_hasManageSlot);
    else if (name == "slotSaveButton")
        slot(m_saveSlot, m_hasSaveSlot);
    else if (name == "slotCancelButton")
        slot(m_cancelSlot, m_hasCancelSlot);
    else if (name == "btnManage")
        m_manage = paintedButton(true);
    else if (name == "btnSave")
        m_save = paintedButton(true);
    else if (name == "btnCancel")
        m_cancel = paintedButton(true);
    else if (name == "dropdownBank")
        m_bankDropDown = dropDown(true);
    else if (name == "dropdownSort")
        m_sortDropDown = dropDown(false);
    else if (name == "dropdownFilter")
        m_filterDropDown = dropDown(false);
    else if (name == "btnClose")
        m_close = rectButton();
    else if (name == "labelFilterColor")
    {
        // Here the ID is set after place and so replaces picker.labelFilterColor.
        m_colorFilterButton = rectButton();
        if (m_colorFilterButton != nullptr)
            m_colorFilterButton->setComponentID("picker.colorFilter");
        m_extras.colorFilterTextAny = widget.getStringAttribute("colorFilterTextAny");
    }
    else if (name == "btnMultiSelection")
    {
        m_multiSelect = rectButton();
        // The literal holds UTF-8 bytes beyond ASCII, which juce::String's plain char constructor
        // does not accept as text.
        if (m_multiSelect != nullptr)
            m_multiSelect->setTooltip(juce::String::fromUTF8(kMultiSelectTooltip));
    }
    else if (name == "btnSortAlpha")
        m_sortAlpha = paintedButton(true);
    else if (name == "btnFcBank")
        m_fcBanks = paintedButton(false);
}

// Makes six buttons from one description: five with a number as text and a last one that keeps the
// skin's images and jumps to the selection. Invalid props make none.
void PickerControls::CreateJumpButtons(const controls::PaintedButtonProps& props, int selectionWidth, const Host& host)
{
    if (!props.valid)
        return;
    for (int i = 0; i < 6; ++i)
    {
        auto copy = props;
        // With a first x of 100 and a step of 40, the buttons start at 100, 140, 180, 220, 260 and
        // 300.
        copy.bounds.setX(props.bounds.getX() + i * m_jumpSlot.deltaX);
        if (i == 5 && selectionWidth > 0)
            copy.bounds.setWidth(selectionWidth);
        if (i < 5)
        {
            // Without the images the numbered buttons show their text. The labels come out as 000,
            // 127, 255, 383 and 511; jmax keeps the first from becoming -1.
            copy.imageNormal = copy.imageOver = copy.imageDown = nullptr;
            copy.tooltip.clear();
            copy.labelText = juce::String(juce::jmax(i * 128, 1) - 1).paddedLeft('0', 3);
        }
        else
        {
            copy.tooltip = "Jump to current selection";
            copy.labelText.clear();
        }
        // The array takes over the released pointer and deletes the button with itself.
        auto* button = m_jumpButtons.add(CreatePaintedButton(copy).release());
        button->setBounds(InDialog(button->getBounds()));
        button->setWantsKeyboardFocus(true);
        button->BindListener(&host.widgets);
        host.window.addAndMakeVisible(button);
    }
}

// Call it again whenever the sort or bank toggle is shown or hidden, as the result depends on both
// buttons. A missing toggle is passed as null.
void PickerControls::FitStatusLine()
{
    if (m_statusLine != nullptr)
        m_statusLine->setBounds(PlaceStatusLine(m_statusLineBounds, m_sortAlpha.get(), m_fcBanks.get()));
}

// Paints from back to front, so the order of the steps matters: overlay, dialog, list surface,
// then the panels that sit behind child components.
void PickerControls::PaintBackdrop(juce::Graphics& g) const
{
    const auto& v = m_skinValues;
    g.fillAll(v.overlayColor);
    const auto dialog = v.dlgBounds.toFloat();
    g.setColour(v.titleBarColor);
    g.fillRoundedRectangle(dialog, 6.0f);
    g.setColour(v.dialogOutlineColor);
    g.drawRoundedRectangle(dialog, 6.0f, 0.5f);
    // The padding widens the surface above and below only. A viewport at y 100 with height 300 and
    // padding 4 is painted from 96 to 404, and its edge lines fall on rows 96 and 403.
    const auto surface = v.viewportBounds.expanded(0, v.viewportPaddingY);
    const juce::Rectangle<int> area { surface.getX(), surface.getY(), juce::jmax(0, surface.getWidth()),
                                      juce::jmax(0, surface.getHeight()) };
    g.setColour(v.viewportColor);
    g.fillRect(area);
    if (!v.barEdgeColor.isTransparent())
    {
        g.setColour(v.barEdgeColor);
        g.fillRect(area.getX(), area.getY(), area.getWidth(), 1);
        g.fillRect(area.getX(), area.getBottom() - 1, area.getWidth(), 1);
    }
    if (m_hasSearchPanel)
        controls::PaintSkinPanel(g, m_searchPanel);
    // A pair holds a null button when the skin has no slot for it, so a panel is painted only if
    // slot and button both exist and the button is visible. Hiding a button thus removes its panel
    // at the next paint.
    const std::pair<const juce::Component*, const controls::SlotPanelProps*> slots[] = {
        { m_hasManageSlot ? m_manage.get() : nullptr, &m_manageSlot },
        { m_hasSaveSlot ? m_save.get() : nullptr, &m_saveSlot },
        { m_hasCancelSlot ? m_cancel.get() : nullptr, &m_cancelSlot }
    };
    for (const auto& [button, props] : slots)
        if (button != nullptr && button->isVisible())
            controls::PaintSkinSlotPanel(g, *props);
    // The jump panels follow the visibility of the jump label, not of the buttons. There are five,
    // one behind each numbered button; the selection button gets none.
    if (m_jumpLabel != nullptr && m_jumpLabel->isVisible() && m_hasJumpSlot)
    {
        g.setColour(m_jumpSlot.fillColor);
        for (int i = 0; i < 5; ++i)
            g.fillRoundedRectangle(m_jumpSlot.bounds.translated((float) (i * m_jumpSlot.deltaX), 0.0f),
                                   m_jumpSlot.radius);
    }
}

void PickerControls::SetEnabled(bool enabled)
{
    juce::Component* controls[] = { m_list.get(),
                                    m_save.get(),
                                    m_cancel.get(),
                                    m_bankDropDown.get(),
                                    m_sortDropDown.get(),
                                    m_filterDropDown.get(),
                                    m_search.get(),
                                    m_searchClear.get(),
                                    m_refresh.get(),
                                    m_pushpin.get(),
                                    m_close.get(),
                                    m_multiSelect.get(),
                                    m_colorFilterButton.get(),
                                    m_fcBanks.get(),
                                    m_manage.get() };
    for (auto* c : controls)
        if (c != nullptr)
            c->setEnabled(enabled);
    // The jump buttons live in their own array, whose length depends on the skin, so they are
    // handled apart from the fixed table.
    for (auto* button : m_jumpButtons)
        button->setEnabled(enabled);
}
}
