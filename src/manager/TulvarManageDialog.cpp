/*
 * Builds the librarian window from a skin section and routes keys, clicks, list codes and device
 * status changes to the parts that do the work. The parts share one session, which holds the
 * links, a pointer to the list and the state of each tab, so construction order matters: skin
 * values, list, browser pane, remaining widgets. A save, a device operation and a refresh disable
 * the controls through SetControlsEnabled, and the job runner's busy state and
 * m_heldByDeviceOperation decide whose end brings them back. Closing settles a running save first,
 * then pending changes, then hides the window and has the written lists read again.
 */
#include "manager/TulvarManageDialog.h"
#include "app/GuardedXml.h"
#include "manager/SaveOutcome.h"
#include "manager/ChangeGlyphs.h"
#include "app/AppCommandIds.h"
#include "filebrowser/BrowserChooserDlg.h"
#include "app/LanguageManager.h"
#include "app/OperationStatusCodes.h"
#include "app/UiPrompts.h"
#include "controls/LUMControlField.h"
#include "controls/ParamChangeCode.h"
#include "controls/buttons/RectTextButtonBuilder.h"
#include "controls/LabelBuilder.h"
#include "controls/LabelProps.h"
#include "comm/engine/MidiProcessing.h"
#include "device/DeviceOperation.h"
#include "device/NexoDeviceManager.h"
#include "app/KvGlobalConfiguration.h"
#include "device/KvDeviceManager.h"
#include "manager/ManagerListStyle.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"

namespace manager
{
namespace
{
constexpr const char* kSectionName = "Tulvar-Manage-Dialog";
// The position in this table is the tab number used everywhere else: m_tabs, tabStates and the
// refresh kinds are indexed by it, so a new order here needs the same order there.
const char* const kTabNames[TulvarManageDialog::kTabCount] = { "tabPresets", "tabCabs", "tabCabsFR", "tabNAMProfiles" };
// In window coordinates the dialog reaches from 24 to 24 + 1234 = 1258 across and from 90 to 90 +
// 808 = 898 down, inside the 1280 by 932 window; the rest is the overlay.
const juce::Rectangle<int> kDialogBounds { TulvarManageDialog::kDialogX, TulvarManageDialog::kDialogY,
                                           TulvarManageDialog::kDialogWidth, TulvarManageDialog::kDialogHeight };
// Already in window coordinates, unlike the skin's bounds, so it must not go through InDialog. It
// is the list's place when the skin names none, and the area paint fills in either case.
const juce::Rectangle<int> kListArea { 25, 146, 1232, 694 };
constexpr int kAuditionHelpCommand = app::cmd::kAuditionHelp;

// Splits on spaces and commas and drops empty parts, so "10, 20, 300, 40" and "10 20 300 40" both
// give x 10, y 20, width 300, height 40. With any other number of parts, or no attribute, the
// result is an empty rectangle.
juce::Rectangle<int> ReadBounds(const juce::XmlElement& widget)
{
    juce::StringArray parts;
    parts.addTokens(widget.getStringAttribute("bounds"), " ,", {});
    parts.removeEmptyStrings();
    if (parts.size() != 4)
        return {};
    return { parts[0].getIntValue(), parts[1].getIntValue(), parts[2].getIntValue(), parts[3].getIntValue() };
}
}

// Members are built in the order the class declares them, and each part takes references to
// earlier ones, so both orders must stay in step. The job runner's callbacks name m_editing, which
// does not exist yet at that point; they may run only after construction. Calling
// CreateManageThread that late also reaches a subclass's override, which a call from this
// constructor would not.
TulvarManageDialog::TulvarManageDialog(const ManagerLinks& links)
    : m_session(links, *this), m_cells(m_session, m_skinValues),
      m_jobs(m_session, m_cells,
             { [this] { return CreateManageThread(); }, [this](bool enabled) { SetControlsEnabled(enabled); },
               [this] { m_editing.TakeFetchedData(); } }),
      m_import(m_session, m_cells, m_jobs), m_pane(m_session, m_import),
      m_editing(m_session, m_cells, m_jobs, m_import, m_pane), m_searchBar(m_session, m_skinValues, m_pane),
      m_namPanel(m_session, m_pane, kDialogBounds), m_bankView(m_session, m_skinValues), m_tabFiller(m_session, m_cells)
{
    setName("TulvarManageDialog");
    setComponentID("manager.dialog");
    setBounds(0, 0, 1280, 932);
    m_unscaledBounds = getBounds();
    InitializeSkinComponents();
    // Registered after the widgets exist, because a status change enables or disables them. The
    // destructor removes the listener under the same null test.
    if (m_session.links.device != nullptr)
        m_session.links.device->addChangeListener(this);
}

TulvarManageDialog::~TulvarManageDialog()
{
    // The worker goes first, while the list, the cells and the session it was given are all still
    // alive.
    m_jobs.Shutdown(isVisible());
    auto* device = m_session.links.device;
    if (device != nullptr)
    {
        // Only a window destroyed while shown still has the manager marked active; Close has
        // already cleared the mark for one it hid.
        if (isVisible())
            device->PollHolds().SetManagerActive(false);
        device->removeChangeListener(this);
    }
    // The list is declared before the editing and import parts and so is destroyed after them.
    // Emptying its handler, which captures this, keeps a late list change from reaching parts
    // already gone.
    if (m_list != nullptr)
        m_list->OnChange({});
    // The popup look is a member and dies with the window, so the application's tooltips must let
    // go of it before that.
    if (isVisible())
        LendTooltipLook(false);
    // JUCE requires that no component still points at a LookAndFeel when it is deleted, and the
    // members are deleted before the Component base.
    setLookAndFeel(nullptr);
}

// Moves skin bounds, relative to the dialog's corner, into window coordinates: x 1, y 56 becomes x
// 25, y 146. The size stays as it is.
juce::Rectangle<int> TulvarManageDialog::InDialog(juce::Rectangle<int> skinBounds) const
{
    return skinBounds.translated(kDialogX, kDialogY);
}

// The map holds plain pointers to components owned by members of the window or its parts; a widget
// the skin lacks, or that could not be built, has no entry.
juce::Component* TulvarManageDialog::FindWidget(const juce::String& name) const
{
    const auto found = m_widgets.find(name);
    return found != m_widgets.end() ? found->second : nullptr;
}

void TulvarManageDialog::InitializeSkinComponents()
{
    const auto* skinManager = m_session.links.skin;
    const auto* section = skinManager != nullptr ? skinManager->FindSection(kSectionName) : nullptr;
    // Stands in for a missing section, so the build runs the same way on default values and
    // creates just the list and what the parts make without a skin. It has to live until the end
    // of this method because section points at it.
    juce::XmlElement empty(kSectionName);
    if (section == nullptr)
        section = &empty;
    m_skinValues = ReadManagerSkinValues(skinManager, *section);
    BuildList(*section);
    ReadPopupColours(app::ChildByTag(*section, "PopupColours", app::TagCase::ignored));
    // Built before the widget loop: BuildWidget asks whether the pane has a browser and leaves out
    // the browser's buttons when it has none.
    m_pane.Build(*section, m_skinValues, m_cells.ItemLook().namIcons, kDialogBounds.getPosition(), m_widgets);
    // Keys moving from one list to the other are remembered for when the window has them again.
    const auto rememberKeys = [this] { m_lastFocused = juce::Component::getCurrentlyFocusedComponent(); };
    m_list->onKeysTaken = rememberKeys;
    if (auto* browser = m_pane.GetBrowser(); browser != nullptr && browser->list != nullptr)
        browser->list->onKeysTaken = rememberKeys;
    for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
        BuildWidget(*widget);
    // Possible only after the loop that creates these buttons. The window keeps ownership, and
    // either pointer is null when the skin has no such widget or there is no browser.
    m_pane.AttachButtons(m_autoAudition.get(), m_scratchpadButton.get());
    m_searchBar.FinishBuild();
}

// Creates the device list apart from the other widgets, because it must exist even when the skin
// does not describe it and because the session and the key handling need it early.
void TulvarManageDialog::BuildList(const juce::XmlElement& section)
{
    const auto* widget = section.getChildByAttribute("name", "DeviceMemoryListCtrl");
    const auto bounds = widget != nullptr ? InDialog(ReadBounds(*widget)) : kListArea;
    m_list =
        std::make_unique<LumScrollableListCtrl>(bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight());
    const auto& v = m_skinValues;
    auto& list = *m_list;
    list.setName("DeviceMemoryListCtrl");
    list.setComponentID("manager.list");
    list.grid.configuredCellWidth = v.cellWidth;
    list.grid.configuredCellHeight = v.cellHeight;
    list.grid.columnPadding = v.columnWidthSpacer;
    list.grid.layoutMode = (int) controls::ListLayoutMode::FitRows;
    // The fonts are passed as pointers into m_skinValues, which is declared before m_list and
    // therefore outlives it.
    list.SetNumberFont(&v.fontNumber, v.numbersColor, v.numbersFontSize);
    list.SetNameFonts(&v.fontPresetName, &v.fontBold, &v.fontItalic, &v.fontItalicBold, v.namesColor,
                      v.namesColorSelected, v.namesFontSize);
    // The NAM tab's gear-type and gear-icon columns are drawn in the number font; the first is wide enough for
    // the longest gear type, so the columns line up from cell to cell.
    list.SetColumnFont(&v.fontNumber, v.numbersColor, v.numbersFontSize);
    list.grid.minimumColumnWidths = { controls::CeilTextWidth(v.fontNumber.withHeight(v.numbersFontSize),
                                                              kLongestGearType) };
    list.look.dividerColour = v.columnDividerColor;
    list.look.dividerWidth = v.columnDividerWidth;
    // The dot image marks cells only when the skin gives no colour for pending changes.
    if (!v.hasPendingColor && v.redDot.isValid())
        list.look.SetCellImage(v.redDot);
    // Each cell leads with the room its change mark is drawn in, so neither the mark nor the selection's accent
    // bar lies over the slot's number.
    list.grid.imageAreaWidth = kChangeGlyphSize + 6;
    list.SetCellColours(v.mouseOverColor, v.selectionColor, v.overlappingColor);
    StyleFocusAwareSelection(list, v);
    // A badge font size of 0 leaves the badge font switched off; the width kept for badges is set
    // below in either case.
    list.look.badgeFontEnabled = v.badgeFontSize > 0.0f;
    if (list.look.badgeFontEnabled)
    {
        list.look.badgeFont = v.fontBadge;
        list.look.badgeFontHeight = v.badgeFontSize;
    }
    list.grid.badgeAreaWidth = v.badgeAreaWidth;
    list.look.keepPaintingUnderEditor = v.inplaceEditNameOnly;
    list.look.fillInset = v.cellFillInset;
    list.look.fillCornerRadius = v.cellFillRadius;
    list.grid.rightPadding = v.cellRightPadding;
    list.look.boldCurrentItem = false;
    list.prompts = m_session.links.prompts;
    list.options.renameOnClickAgain = true;
    list.options.multipleSelection = true;
    list.drag.dragEnabled = true;
    TakeDragCursors(list, m_session.links.imageDepot);
    // Only the change code is passed on; the handlers called from HandleListChange get no cell
    // index from here.
    list.OnChange([this](int code, int) { HandleListChange(code); });
    // The parts reach the list through this plain pointer, while m_list remains the owner.
    // Replacing the list would mean setting both this and the map entry below.
    m_session.list = m_list.get();
    m_widgets["DeviceMemoryListCtrl"] = m_list.get();
    addAndMakeVisible(list);
}

// Picks what to build by the widget's name. Names not known here are passed over, so a skin may
// hold more widgets than the window uses, and those that serve the browser are left out when the
// pane has none.
void TulvarManageDialog::BuildWidget(const juce::XmlElement& widget)
{
    const auto name = widget.getStringAttribute("name");
    const auto bounds = InDialog(ReadBounds(widget));
    // Gives a component its ID, such as "manager.btnSave", its window bounds and its entry for
    // FindWidget. It takes no ownership, so the caller must keep the component in a member.
    const auto place = [&](juce::Component& c) {
        c.setComponentID("manager." + name);
        c.setBounds(bounds);
        addAndMakeVisible(c);
        m_widgets[name] = &c;
    };
    const auto* skinManager = m_session.links.skin;
    const bool hasBrowser = m_pane.GetBrowser() != nullptr;
    // May return null, in which case nothing is placed or listened to. This is why the button
    // members are tested for null wherever they are used. Clicks arrive in ParamValueChanged.
    const auto paintedButton = [&]() {
        controls::PaintedButtonProps props;
        controls::ReadPaintedButtonProps(skinManager, &widget, props);
        auto made = CreatePaintedButton(props);
        if (made != nullptr)
        {
            place(*made);
            made->BindListener(this);
        }
        return made;
    };
    const auto skinLabel = [&]() {
        controls::LabelProps props;
        controls::ReadLabelProps(skinManager, &widget, props);
        auto made = controls::CreateLabel(props);
        place(*made);
        return made;
    };
    // Only the exact text "centredRight" aligns to the right; a missing or different value aligns
    // to the left. The labels let clicks through to what lies behind them.
    const auto styleLabel = [&](juce::Label& label) {
        label.setFont(juce::Font(static_cast<float>(widget.getDoubleAttribute("fontSize", 14.0))));
        label.setColour(juce::Label::textColourId,
                        skin::GetSkinColour(widget.getStringAttribute("fontColor", "ffc8ccd2")));
        label.setJustificationType(widget.getStringAttribute("textJustify") == "centredRight"
                                       ? juce::Justification::centredRight
                                       : juce::Justification::centredLeft);
        label.setInterceptsMouseClicks(false, false);
        place(label);
    };

    // Tab names are tested first, and the index that matches is also the slot in m_tabs, so
    // "tabCabsFR" fills slot 2.
    for (int tab = 0; tab < kTabCount; ++tab)
        if (name == kTabNames[tab])
        {
            m_tabs[(size_t) tab] = paintedButton();
            return;
        }
    // The list was already made by BuildList; building it again here would replace the one the
    // session points at. The search bar returns true for a name it takes, so such a name never
    // reaches the branches below.
    if (name == "DeviceMemoryListCtrl" || name == "windowSplitter" || m_searchBar.BuildWidget(name, widget, place))
        return;
    if (name == "btnSave")
        m_save = paintedButton();
    else if (name == "btnCancel")
        m_cancel = paintedButton();
    else if (name == "btnHelp")
        m_help = paintedButton();
    else if (name == "btnAutoAudition" && hasBrowser)
        m_autoAudition = paintedButton();
    else if (name == "btnFcBank")
        m_fcBanks = paintedButton();
    else if (name == "cab_scratchpad" && hasBrowser)
        m_scratchpadButton = paintedButton();
    else if (name == "btnBrowserMenu" && hasBrowser)
        m_browserMenu = paintedButton();
    else if (name == "cab_AuditionLabel" && hasBrowser)
        m_auditionLabel = skinLabel();
    else if (name == "labelJumpTo")
    {
        // "Jump to:" names the box of list positions beside it and shows with it.
        m_jumpLabel = skinLabel();
        m_jumpLabel->setVisible(false);
    }
    else if (name == "cab_arrowScratchpad" && hasBrowser)
    {
        // A click on the arrow opens the scratchpad menu, as one on the button does.
        m_scratchpadArrow = skinLabel();
        m_scratchpadArrow->setAlwaysOnTop(true);
        // Makes the label report a click, which arrives in ParamActed as Activated.
        m_scratchpadArrow->notifyOnClick = true;
        m_scratchpadArrow->BindListener(this);
    }
    else if (name == "labelTitleBarTabCover")
    {
        m_tabCover = skinLabel();
        m_tabCover->setAlwaysOnTop(true);
    }
    else if (name == "tabCabsTM" || name == "tabCabsFRTM")
    {
        // Placed within its tab; without the tab it is kept but shown nowhere.
        const bool lumen = name == "tabCabsFRTM";
        auto& mark = lumen ? m_lumenCabsMark : m_cabsMark;
        controls::LabelProps props;
        controls::ReadLabelProps(skinManager, &widget, props);
        mark = controls::CreateLabel(props);
        mark->setComponentID("manager." + name);
        // Not moved by InDialog: the mark is a child of its tab, so the skin's values count from
        // the tab's corner.
        mark->setBounds(ReadBounds(widget));
        mark->setAlwaysOnTop(true);
        mark->setInterceptsMouseClicks(false, false);
        // The tab's slot is filled when its own widget is read, so the tab has to come before its
        // mark in the skin section.
        if (auto& tab = m_tabs[lumen ? 2u : 1u])
            tab->addAndMakeVisible(*mark);
        m_widgets[name] = mark.get();
    }
    else if (name == "labelSearchIcon")
    {
        m_searchIcon = skinLabel();
        m_searchIcon->setInterceptsMouseClicks(false, false);
    }
    else if (name == "fieldSearch")
    {
        controls::ReadPanelProps(&widget, m_searchPill);
        // Rounded to whole pixels before the shift: an x of 10.4 becomes 10 and then 34. This pill
        // and the two slots below are only painted, so no component is made for them here.
        m_searchPill.bounds = InDialog(m_searchPill.bounds.toNearestInt()).toFloat();
    }
    else if (name == "slotSaveButton" || name == "slotCancelButton")
    {
        auto& slot = name == "slotSaveButton" ? m_saveSlot : m_cancelSlot;
        controls::ReadSlotPanelProps(&widget, slot);
        slot.bounds = InDialog(slot.bounds.toNearestInt()).toFloat();
    }
    else if (name == "btnBrowserPanel" && hasBrowser)
    {
        // Text buttons report through buttonClicked, unlike the painted ones, and refuse keyboard
        // focus, so the button itself never takes the keys when clicked.
        m_browserPanelButton = controls::BuildRectTextButtonFromWidget(skinManager, &widget);
        if (m_browserPanelButton != nullptr)
        {
            place(*m_browserPanelButton);
            m_browserPanelButton->addListener(this);
            m_browserPanelButton->setWantsKeyboardFocus(false);
        }
    }
    else if (name == "btnCloseSmallX" || name == "btnRefresh")
    {
        auto& button = name == "btnRefresh" ? m_refresh : m_closeX;
        button = controls::BuildRectTextButtonFromWidget(skinManager, &widget);
        if (button != nullptr)
        {
            place(*button);
            button->addListener(this);
            button->setWantsKeyboardFocus(false);
        }
    }
    else if (name == "dropdownJumpTo" && m_session.links.prompts != nullptr)
    {
        controls::LabelProps props;
        controls::ReadLabelProps(skinManager, &widget, props);
        m_jumpTo = std::make_unique<LUMPaintedDropDown>(*m_session.links.prompts);
        // The value label lies inside the drop-down, so its origin goes to zero: 600, 40, 80, 20
        // becomes 0, 0, 80, 20. The drop-down itself gets the window position from place.
        props.bounds = props.bounds.withZeroOrigin();
        m_jumpTo->SetValueLabel(props);
        place(*m_jumpTo);
        m_jumpTo->setTooltip("Select an item to jump to that position in the list.");
        m_jumpTo->BindListener(this);
        m_jumpTo->setVisible(false);
    }
    else if (name == "labelTitle")
        styleLabel(m_titleLabel);
    else if (name == "labelSearchStatus")
        styleLabel(m_searchBar.GetStatusLabel());
    else if (name == "statusLine")
    {
        // The line keeps its default face when the skin names no font or the named one is not
        // found.
        if (skinManager != nullptr && widget.hasAttribute("font"))
            if (auto face = skinManager->GetTypeface(widget.getStringAttribute("font")))
                m_statusLine.font = juce::Font(face);
        m_statusLine.fontSize = static_cast<float>(widget.getDoubleAttribute("fontSize", 16.0));
        // The message colour doubles as the default for numbers, so a skin that sets only
        // fontColor colours both; names have a default of their own.
        const auto colour = widget.getStringAttribute("fontColor", "ff8c8c8c");
        m_statusLine.numberColour = skin::GetSkinColour(widget.getStringAttribute("numberColor", colour));
        m_statusLine.nameColour = skin::GetSkinColour(widget.getStringAttribute("nameColor", "ffe4e4e4"));
        m_statusLine.messageColour = skin::GetSkinColour(colour);
        m_statusLine.setInterceptsMouseClicks(false, false);
        place(m_statusLine);
        m_statusLineSkinBounds = bounds;
    }
    else if (name == "progressBar")
    {
        // The bar belongs to the job runner; the window only gives it a place and starts it
        // hidden.
        place(m_jobs.GetProgressBar());
        m_jobs.GetProgressBar().setVisible(false);
    }
    else if (name == "namMetadataPanel")
    {
        // The NAM panel is placed by its own part, so only the lookup entry is made here, and none
        // when Build returns null.
        if (auto* panel = m_namPanel.Build(widget))
            m_widgets[name] = panel;
    }
}

// Draws from back to front: the overlay over the whole window, the rounded dialog, the list area,
// then the panels. Child components are painted over all of it.
void TulvarManageDialog::paint(juce::Graphics& g)
{
    const auto& v = m_skinValues;
    g.fillAll(v.overlayColor);
    g.setColour(v.titleBarColor);
    g.fillRoundedRectangle(kDialogBounds.toFloat(), 6.0f);
    g.setColour(v.viewportColor);
    g.fillRect(kListArea);
    controls::PaintSkinPanel(g, m_searchPill);
    // A slot is drawn only with its button, so a hidden button leaves no empty frame behind.
    if (m_save != nullptr && m_save->isVisible())
        controls::PaintSkinSlotPanel(g, m_saveSlot);
    if (m_cancel != nullptr && m_cancel->isVisible())
        controls::PaintSkinSlotPanel(g, m_cancelSlot);
}

void TulvarManageDialog::KeepTypedNames()
{
    if (m_list != nullptr)
        m_list->FinishRenames();
}

void TulvarManageDialog::SaveChanges()
{
    KeepTypedNames();
    m_jobs.CommitChanges();
}

// The order of the tests carries the rules: what stands above the busy test works during a save,
// and the rest is swallowed until the worker is done. Returning false hands a key on to the parent
// component.
bool TulvarManageDialog::keyPressed(const juce::KeyPress& key)
{
    // Tested before the busy state, so Escape can still close the window during a save; Close then
    // asks whether to stop it.
    if (key == juce::KeyPress::escapeKey)
    {
        Close();
        return true;
    }
    // While the worker writes, the window takes no other key.
    if (m_jobs.IsBusy())
        return true;
    if (key == juce::KeyPress('s', juce::ModifierKeys::commandModifier, 0))
    {
        SaveChanges();
        return true;
    }
    if (key == juce::KeyPress(juce::KeyPress::F2Key))
    {
        m_editing.RenameSelected();
        return true;
    }
    if (m_editing.HandleEditingKey(key))
        return true;
    // Compares the key code alone, so Shift+F3 matches too and passes true for the shift flag.
    // With the command key held, F3 is not handled here.
    if (key.getKeyCode() == juce::KeyPress::F3Key && !key.getModifiers().isCommandDown())
    {
        m_searchBar.SwitchSearchField(key.getModifiers().isShiftDown());
        return true;
    }
    if (key == juce::KeyPress('f', juce::ModifierKeys::commandModifier, 0))
    {
        m_searchBar.GetSearchField().grabKeyboardFocus();
        return true;
    }
    return false;
}

// The component of the window that had the keys last takes them again; the memory list when it is gone.
void TulvarManageDialog::RestoreKeyboardFocus()
{
    // While the controls are held, the end of the hold hands the keys back.
    if (m_focusBeforeHold != nullptr)
        return;
    // The pointer turns null by itself when the component is deleted. A hidden or disabled
    // component is also passed over for the list, and without a list the window itself takes the
    // keys.
    auto* target = m_lastFocused.getComponent();
    if (target == nullptr || !target->isShowing() || !target->isEnabled())
        target = m_list.get();
    if (target != nullptr)
        target->grabKeyboardFocus();
    else
        grabKeyboardFocus();
}

// Records only components inside the window. When focus leaves for another window the last value
// stays, and RestoreKeyboardFocus relies on that.
void TulvarManageDialog::focusOfChildComponentChanged(FocusChangeType)
{
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    if (focused != nullptr && isParentOf(focused))
        m_lastFocused = focused;
}

// The one switch for a save, a device operation and a refresh. It does not count its callers, so
// whoever enables must first check that no other holder remains. Disabling twice keeps the first
// remembered focus, because a list already disabled fails the isEnabled test.
void TulvarManageDialog::SetControlsEnabled(bool enabled)
{
    juce::Component* browser = m_pane.GetBrowser();
    juce::Component* lists[] = { m_list.get(), browser };
    // A list disabled while it has the keys loses them to the window; it takes them back once enabled, so the
    // keys that step through the browser's entries, auditioning each, outlast the preset change an audition makes.
    if (!enabled)
        for (auto* list : lists)
            if (list != nullptr && list->isEnabled() && list->hasKeyboardFocus(true))
                m_focusBeforeHold = juce::Component::getCurrentlyFocusedComponent();
    // The painted close button m_cancel is not among these, so it still answers while a save runs,
    // as Escape does.
    juce::Component* controls[] = {
        m_list.get(), m_closeX.get(),           m_refresh.get(),         m_save.get(),   browser, m_autoAudition.get(),
        m_help.get(), m_scratchpadButton.get(), m_scratchpadArrow.get(), m_fcBanks.get()
    };
    for (auto* control : controls)
        if (control != nullptr)
            control->setEnabled(enabled);
    m_searchBar.SetControlsEnabled(enabled);
    for (auto& tab : m_tabs)
        if (tab != nullptr)
            tab->setEnabled(enabled);
    if (!enabled)
    {
        // Read after the disabling above, so it names the component JUCE moved the keys to, or
        // null when none got them.
        if (m_focusBeforeHold != nullptr)
            m_focusDuringHold = juce::Component::getCurrentlyFocusedComponent();
        return;
    }
    auto* before = m_focusBeforeHold.getComponent();
    // Cleared before focus moves, which also ends the time in which RestoreKeyboardFocus stands
    // back.
    m_focusBeforeHold = nullptr;
    // Only keys that stayed where the disabling put them, or went to the window itself (the system handing the
    // window the keys again), are handed back: a component the player gave them to meanwhile keeps them.
    auto* now = juce::Component::getCurrentlyFocusedComponent();
    const bool keysParked = now == nullptr || now == m_focusDuringHold.getComponent() || now == getTopLevelComponent();
    if (before != nullptr && before->isShowing() && keysParked)
        before->grabKeyboardFocus();
    m_focusDuringHold = nullptr;
}

void TulvarManageDialog::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (source != nullptr && m_session.links.device != nullptr && source == m_session.links.device)
        HandleDeviceChange();
}

// Both the painted buttons and the jump-to list report here; whatever is not the list is handled
// as a button click.
void TulvarManageDialog::ParamValueChanged(LUMEffectParam& widget, const ParamWireValue&)
{
    if (m_jumpTo != nullptr && &widget == m_jumpTo.get())
        JumpToShownChoice(true);
    else
        PaintedButtonClicked(widget);
}

// For the jump-to list, any action except a cancelled edit counts as the click that opens it.
// Actions of the other painted buttons are ignored here, since their clicks come through
// ParamValueChanged.
void TulvarManageDialog::ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t)
{
    if (m_scratchpadArrow != nullptr && &widget == m_scratchpadArrow.get() && action == Activated)
        m_pane.ShowScratchpadMenu();
    else if (m_jumpTo != nullptr && &widget == m_jumpTo.get() && action != EditCancelled)
        JumpToShownChoice(false);
}

void TulvarManageDialog::PaintedButtonClicked(const LUMEffectParam& button)
{
    // Compares addresses, so a button the skin did not provide is null and matches nothing.
    const auto is = [&button](const std::unique_ptr<LUMPaintedButton>& candidate) {
        return candidate != nullptr && &button == candidate.get();
    };
    if (is(m_save))
        return SaveChanges();
    if (is(m_browserMenu))
        return m_pane.ShowBrowserMenu(m_browserMenu.get());
    // The click has already flipped the toggle.
    if (is(m_autoAudition))
        return m_pane.SetAutoAudition(m_autoAudition->getToggleState());
    if (is(m_scratchpadButton))
        return m_pane.ShowScratchpadMenu();
    // The toggle already holds its new state here as well, so it is passed on as it is.
    if (is(m_fcBanks))
        return m_bankView.UpdateItemMarks(m_fcBanks->getToggleState());
    if (is(m_cancel))
    {
        Close();
        return;
    }
    if (is(m_help))
    {
        if (m_session.listener != nullptr)
            m_session.listener->PerformManagerButtonCommand(kAuditionHelpCommand);
        return;
    }
    for (int tab = 0; tab < kTabCount; ++tab)
        if (is(m_tabs[(size_t) tab]))
            return SwitchTab(tab);
}

void TulvarManageDialog::HandleDeviceChange()
{
    if (!isVisible())
        return;
    // A change message carries no status, so the current one is asked for. The device pointer is
    // not tested here because changeListenerCallback has done so.
    switch (m_session.links.device->Operations().CurrentStatus(nullptr, nullptr))
    {
        case app::kStatusRefreshCabNamesBegin:
        case app::kStatusChangePresetBegin:
            m_heldByDeviceOperation = true;
            SetControlsEnabled(false);
            break;
        case app::kStatusRefreshCabNamesEnd:
        case app::kStatusChangePresetEnd:
            // The flag is cleared even during a save; the controls then stay disabled until the
            // job runner's own callback enables them.
            m_heldByDeviceOperation = false;
            if (!m_jobs.IsBusy())
                SetControlsEnabled(true);
            break;
        // Another status may stand in for the end: a failed operation ends with the general one, and a status
        // published right after the end hides it.
        default: ReleaseAfterDeviceOperation(); break;
    }
}

void TulvarManageDialog::ReleaseAfterDeviceOperation()
{
    auto* device = m_session.links.device;
    // Without this test the heartbeat would enable controls that a refresh had disabled, since a
    // refresh does not set the flag.
    if (!m_heldByDeviceOperation || device == nullptr)
        return;
    const auto& operations = device->Operations();
    // Both operations are checked, because the flag does not record which one disabled the
    // controls.
    if (operations.IsRunning(device::OP_CHANGE_PRESET) || operations.IsRunning(device::OP_REFRESH_CAB_NAMES))
        return;
    m_heldByDeviceOperation = false;
    // A save started meanwhile keeps the controls until it ends.
    if (!m_jobs.IsBusy())
        SetControlsEnabled(true);
}

void TulvarManageDialog::HandleListChange(int code)
{
    switch (code)
    {
        case controls::ListCellActivated: m_editing.LoadSelectedPreset(); break;
        case controls::ListRenameRequested: m_editing.RenameSelected(); break;
        case controls::ListCellRenamed: m_editing.CommitRename(); break;
        case controls::ListMenuReleased: m_editing.HandleContextMenu(); break;
        // The three drops share one handler, which gets the code to tell copy, move and swap
        // apart.
        case controls::ListCopyDropped:
        case controls::ListMoveDropped:
        case controls::ListSwapDropped: m_editing.HandleListDrop(code); break;
        case controls::ListFilesDroppedOnCell: m_import.HandleFilesDropped(); break;
        default: break;
    }
}

void TulvarManageDialog::buttonClicked(juce::Button* button)
{
    if (button == m_closeX.get())
        Close();
    else if (button == m_refresh.get())
        RefreshLists();
    else if (button == m_browserPanelButton.get())
    {
        m_pane.ToggleBrowserPanel();
        // Moves the keys to the device list after the pane is shown or hidden. The test matters
        // because JUCE expects a component to be on screen when it grabs focus.
        if (m_list != nullptr && m_list->isShowing())
            m_list->grabKeyboardFocus();
    }
}

// The device model reads the shown tab's list again; the controls come back when the tab is shown over it. The
// tab is shown afresh, so changes not yet saved are put back first, once the player agreed.
void TulvarManageDialog::RefreshLists()
{
    if (m_session.listener == nullptr || m_jobs.IsBusy())
        return;
    if (m_session.Current().locations.HasPending())
    {
        // A refusal returns before anything has changed: the pending edits stay and no read is
        // started.
        if (!m_session.Ask(m_session.Translated(135)))
            return;
        m_editing.RevertSelected(true, false);
    }
    SetControlsEnabled(false);
    // Indexed by tab, but the values are not the tab numbers: tab 3 sends 4.
    static constexpr int kRefreshKinds[kTabCount] = { 0, 1, 2, 4 };
    // When the request is accepted the controls stay disabled on return; only a refused one is
    // undone here, before the warning is shown.
    if (!m_session.listener->RequestManagerRefresh(kRefreshKinds[m_session.currentTab]))
    {
        SetControlsEnabled(true);
        m_session.Warn(m_session.Translated(136));
    }
}

// Returns false only when the player declines to stop a save or to drop pending changes, and in
// both cases the window stays open. All questions come before the window is hidden, and only the
// shown tab's changes are asked about.
bool TulvarManageDialog::Close()
{
    const auto& links = m_session.links;
    // A folder scan still running for the browser pane ends with the window.
    if (links.scanDialog != nullptr && links.scanDialog->isVisible())
        links.scanDialog->CancelScan();
    // A window without an engine counts as connected and takes the ordinary path through the
    // questions.
    const bool connected = links.engine == nullptr || links.engine->IsConnected();
    if (connected && m_jobs.IsBusy() && !m_jobs.AskToStopWorker())
        return false;
    // With the port gone there is no device to ask about or to write to: a save stops and says how far it got,
    // and changes not stored stay pending for the window's next showing.
    if (!connected && m_jobs.IsBusy())
        m_jobs.StopForLostDevice();
    auto& locations = m_session.Current().locations;
    const bool pending = locations.HasPending();
    // Busy is tested again because a worker told to stop may still be ending; the player is then
    // not asked a second question.
    if (connected && !m_jobs.IsBusy() && links.language != nullptr && pending && links.prompts != nullptr)
    {
        if (!m_session.Ask(m_session.Translated(56)))
            return false;
        // Setting the size to 0 for the same kind empties the tab's copy, and the pending changes
        // go with it.
        locations.Resize(locations.GetKind(), 0);
    }
    // Skipped when the job itself ended through the lost device, since that has already been
    // reported.
    if (!connected && !m_jobs.IsBusy() && pending && !m_jobs.EndedByLostDevice())
    {
        juce::Array<int> indices;
        locations.GetPendingIndices(indices);
        // The port is found gone on the heartbeat: the message waits for the next turn of the message loop.
        const juce::ScopedValueSetter<bool> fromHeartbeat(m_session.deferMessages, true);
        m_session.Warn(KeptOnCloseText(m_session.Translated(133), m_session.currentTab, indices.size()));
    }
    m_searchBar.ClearSearch();
    setWantsKeyboardFocus(false);
    setVisible(false);
    if (links.device != nullptr)
        links.device->PollHolds().SetManagerActive(false);
    if (connected)
    {
        m_jobs.SendSaveSetting(false);
        // Must come before the loop below, which clears the listWritten flags this call reads.
        RefreshWrittenLists();
    }
    // Resets only what belongs to one showing. The locations are left alone, so changes kept after
    // a lost connection are still there when the window is next opened.
    for (auto& state : m_session.tabStates)
    {
        state.listWritten = false;
        state.refreshAsked = false;
        state.clipboard.clear();
        state.operation = {};
    }
    if (m_session.listener != nullptr)
        m_session.listener->OnManageDialogClosed();
    return true;
}

// Adds up all tabs, whereas HoldsPendingChanges looks at the shown one: 2 kept presets and 3 kept
// NAM slots give 5, whichever tab is shown.
int TulvarManageDialog::CountKeptChanges() const
{
    int count = 0;
    for (const auto& state : m_session.tabStates)
        count += state.locations.CountKeptChanges();
    return count;
}

bool TulvarManageDialog::HoldsChangesToSave() const
{
    const auto* engine = m_session.links.engine;
    const bool connected = engine == nullptr || engine->IsConnected();
    return connected && !m_jobs.IsBusy() && HoldsPendingChanges();
}

void TulvarManageDialog::DiscardChanges()
{
    // Ends an open name editor first, so its text is dropped with the other changes instead of
    // being added after the list was emptied.
    KeepTypedNames();
    auto& locations = m_session.Current().locations;
    locations.Resize(locations.GetKind(), 0);
}

// The device model reads again the lists this window wrote to, so that the rest of the program shows what the
// device now holds.
void TulvarManageDialog::RefreshWrittenLists()
{
    auto* device = m_session.links.device;
    if (device == nullptr)
        return;
    // Only written lists are read again. Preset names also need an identified device and no such
    // read already running; for the two cab tabs nothing is started here.
    if (m_session.tabStates[0].listWritten && device->Identity().identified
        && !device->Operations().IsRunning(device::OP_REFRESH_PRESET_NAMES))
        device->Operations().Start(&device->Operations().Get(device::OP_REFRESH_PRESET_NAMES));
    if (m_session.tabStates[3].listWritten)
        device->Nam().RefreshNamModels();
}

managerjobs::ManageLinks TulvarManageDialog::WorkerLinks() const
{
    const auto& own = m_session.links;
    managerjobs::ManageLinks links;
    links.engine = own.engine;
    // Null when the device is not of this type, although the firmware version below is still taken
    // from it.
    links.device = dynamic_cast<device::KvDeviceManager*>(own.device);
    links.presetDisplayOffset = own.settings != nullptr ? own.settings->m_presetDisplayOffset : 0;
    links.effects = own.effects;
    links.layouts = own.layouts;
    if (own.device != nullptr)
        links.firmware = effects::FirmwareVersion::FromDevice(own.device->Identity().firmware.major,
                                                              own.device->Identity().firmware.minor);
    return links;
}

// Gathers the links anew on each call, so a worker starts with the device, settings and firmware
// as they are at that moment.
std::unique_ptr<managerjobs::TulvarManageThread> TulvarManageDialog::CreateManageThread() const
{
    return std::make_unique<managerjobs::TulvarManageThread>(WorkerLinks(), m_session.ModelId(16));
}
}
