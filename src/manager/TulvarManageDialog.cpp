#include "manager/TulvarManageDialog.h"
#include "appui/ClipboardText.h"
#include "app/LanguageManager.h"
#include "app/OperationStatusCodes.h"
#include "app/UiPrompts.h"
#include "controls/LUMControlField.h"
#include "controls/ParamChangeCode.h"
#include "controls/buttons/RectTextButtonBuilder.h"
#include "controls/LabelProps.h"
#include "comm/engine/MidiProcessing.h"
#include "device/DeviceOperation.h"
#include "device/NexoDeviceManager.h"
#include "ir/IrResampler.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"

namespace manager
{
namespace
{
constexpr const char* kSectionName = "Tulvar-Manage-Dialog";
const char* const kTabNames[TulvarManageDialog::kTabCount] = { "tabPresets", "tabCabs", "tabCabsFR", "tabNAMProfiles" };
const juce::Rectangle<int> kDialogBounds { TulvarManageDialog::kDialogX, TulvarManageDialog::kDialogY,
                                           TulvarManageDialog::kDialogWidth, TulvarManageDialog::kDialogHeight };
const juce::Rectangle<int> kListArea { 25, 146, 1232, 694 };
constexpr int kSearchMaxLength = 31;
constexpr int kAuditionHelpCommand = 2214;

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

TulvarManageDialog::TulvarManageDialog(const ManagerLinks& links) : m_links(links)
{
    setName("TulvarManageDialog");
    setBounds(0, 0, 1280, 932);
    m_unscaledBounds = getBounds();
    m_tabStates[1].locations.Resize(managerjobs::KIND_CABS, 0);
    m_tabStates[2].locations.Resize(managerjobs::KIND_LUMEN_CABS, 0);
    m_tabStates[3].locations.Resize(managerjobs::KIND_NAM_MODELS, 0);
    m_hasCabBadges = paramctrl::ReadCabPickerSettings(m_links.skin, m_cabBadges);
    paramctrl::ReadNamPickerIcons(m_links.skin, m_namIcons);
    InitializeSkinComponents();
    if (m_links.device != nullptr)
        m_links.device->addChangeListener(this);
    if (m_links.scanDialog != nullptr)
        m_links.scanDialog->addChangeListener(this);
}

TulvarManageDialog::~TulvarManageDialog()
{
    stopTimer();
    if (isVisible() && m_worker != nullptr)
        SendSaveSetting(false);
    m_worker.reset();
    if (m_links.device != nullptr)
    {
        if (isVisible())
            m_links.device->PollHolds().SetManagerActive(false);
        m_links.device->removeChangeListener(this);
    }
    if (m_links.scanDialog != nullptr)
        m_links.scanDialog->removeChangeListener(this);
    if (m_list != nullptr)
        m_list->removeChangeListener(this);
    if (isVisible())
        LendTooltipLook(false);
    setLookAndFeel(nullptr);
}

juce::Rectangle<int> TulvarManageDialog::InDialog(juce::Rectangle<int> skinBounds) const
{
    return skinBounds.translated(kDialogX, kDialogY);
}

juce::String TulvarManageDialog::Translated(juce::uint32 id, const juce::String& builtIn) const
{
    auto text = builtIn;
    if (m_links.language != nullptr)
        m_links.language->Translate(id, text);
    return text;
}

void TulvarManageDialog::ShowMessage(const juce::String& text)
{
    if (m_links.prompts != nullptr)
        m_links.prompts->ShowMessage(app::UiPrompts::Icon::Info, m_title, text, this, app::UiPrompts::Primary::First);
}

juce::Component* TulvarManageDialog::FindWidget(const juce::String& name) const
{
    const auto found = m_widgets.find(name);
    return found != m_widgets.end() ? found->second : nullptr;
}

void TulvarManageDialog::InitializeSkinComponents()
{
    const auto* section = m_links.skin != nullptr ? m_links.skin->FindSection(kSectionName) : nullptr;
    juce::XmlElement empty(kSectionName);
    if (section == nullptr)
        section = &empty;
    m_skinValues = ReadManagerSkinValues(*section);
    BuildList(*section);
    ReadPopupColours(section->getChildByName("PopupColours"));
    BuildBrowserPane(*section);
    for (const auto* widget : section->getChildWithTagNameIterator("Widget"))
        BuildWidget(*widget);

    m_search.setTextToShowWhenEmpty(m_placeholderTexts[0], m_placeholderColour);
    m_search.onTextChange = [this] {
        Search(m_search.getText());
        UpdateSearchClearButton();
    };
    m_search.onReturnKey = [this] { FindNextMatch(true); };
    appui::GuardTextInput(m_search, kSearchMaxLength);
    for (juce::Button* button :
         { (juce::Button*) &m_searchClear, (juce::Button*) &m_previous, (juce::Button*) &m_next })
        button->addListener(this);
    m_previous.setVisible(false);
    m_next.setVisible(false);
}

void TulvarManageDialog::BuildList(const juce::XmlElement& section)
{
    const auto* widget = section.getChildByAttribute("name", "DeviceMemoryListCtrl");
    const auto bounds = widget != nullptr ? InDialog(ReadBounds(*widget)) : kListArea;
    m_list =
        std::make_unique<LumScrollableListCtrl>(bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight());
    const auto& v = m_skinValues;
    auto& list = *m_list;
    list.setName("DeviceMemoryListCtrl");
    list.grid.configuredCellWidth = v.cellWidth;
    list.grid.configuredCellHeight = v.cellHeight;
    list.grid.columnPadding = v.columnWidthSpacer;
    list.grid.layoutMode = (int) controls::ListLayoutMode::FitRows;
    const juce::Font font(v.namesFontSize);
    list.SetNumberFont(&font, v.numbersColor, v.numbersFontSize);
    list.SetNameFonts(&font, &font, &font, &font, v.namesColor, v.namesColorSelected, v.namesFontSize);
    list.SetCellColours(v.mouseOverColor, v.selectionColor, v.overlappingColor);
    list.look.accentColour = v.selectionAccentColor;
    list.look.accentWidth = v.selectionAccentWidth;
    list.look.fillInset = v.cellFillInset;
    list.look.fillCornerRadius = v.cellFillRadius;
    list.grid.rightPadding = v.cellRightPadding;
    list.look.boldCurrentItem = false;
    list.prompts = m_links.prompts;
    list.options.renameOnClickAgain = true;
    list.options.multipleSelection = true;
    list.drag.dragEnabled = true;
    list.addChangeListener(this);
    m_widgets["DeviceMemoryListCtrl"] = m_list.get();
    addAndMakeVisible(list);
}

void TulvarManageDialog::BuildWidget(const juce::XmlElement& widget)
{
    const auto name = widget.getStringAttribute("name");
    const auto bounds = InDialog(ReadBounds(widget));
    const auto place = [&](juce::Component& c) {
        c.setBounds(bounds);
        addAndMakeVisible(c);
        m_widgets[name] = &c;
    };
    const auto paintedButton = [&]() {
        controls::PaintedButtonProps props;
        controls::ReadPaintedButtonProps(m_links.skin, &widget, props);
        auto made = CreatePaintedButton(props);
        if (made != nullptr)
        {
            place(*made);
            made->addChangeListener(this);
        }
        return made;
    };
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

    for (int tab = 0; tab < kTabCount; ++tab)
        if (name == kTabNames[tab])
        {
            m_tabs[(size_t) tab] = paintedButton();
            return;
        }
    if (name == "DeviceMemoryListCtrl" || name == "windowSplitter")
        return;
    if (name == "btnSave")
        m_save = paintedButton();
    else if (name == "btnCancel")
        m_cancel = paintedButton();
    else if (name == "btnHelp")
        m_help = paintedButton();
    else if (name == "btnAutoAudition" && m_browser != nullptr)
        m_autoAudition = paintedButton();
    else if (name == "btnFcBank")
        m_fcBanks = paintedButton();
    else if (name == "cab_scratchpad" && m_browser != nullptr)
        m_scratchpadButton = paintedButton();
    else if (name == "btnBrowserMenu" && m_browser != nullptr)
        m_browserMenu = paintedButton();
    else if (name == "btnCloseSmallX")
    {
        m_closeX = controls::BuildRectTextButtonFromWidget(m_links.skin, &widget);
        if (m_closeX != nullptr)
        {
            place(*m_closeX);
            m_closeX->addListener(this);
            m_closeX->setWantsKeyboardFocus(false);
        }
    }
    else if (name == "dropdownJumpTo" && m_links.prompts != nullptr)
    {
        controls::LabelProps props;
        controls::ReadLabelProps(m_links.skin, &widget, props);
        m_jumpTo = std::make_unique<LUMPaintedDropDown>(*m_links.prompts);
        props.bounds = props.bounds.withZeroOrigin();
        m_jumpTo->SetValueLabel(props);
        place(*m_jumpTo);
        m_jumpTo->setTooltip("Select an item to jump to that position in the list.");
        m_jumpTo->addChangeListener(this);
        m_jumpTo->setVisible(false);
    }
    else if (name == "labelTitle")
        styleLabel(m_titleLabel);
    else if (name == "labelSearchStatus")
        styleLabel(m_searchStatus);
    else if (name == "statusLine")
    {
        if (m_links.skin != nullptr && widget.hasAttribute("font"))
            if (auto face = m_links.skin->GetTypeface(widget.getStringAttribute("font")))
                m_statusLine.font = juce::Font(face);
        m_statusLine.fontSize = static_cast<float>(widget.getDoubleAttribute("fontSize", 16.0));
        const auto colour = widget.getStringAttribute("fontColor", "ff8c8c8c");
        m_statusLine.numberColour = skin::GetSkinColour(widget.getStringAttribute("numberColor", colour));
        m_statusLine.nameColour = skin::GetSkinColour(widget.getStringAttribute("nameColor", "ffe4e4e4"));
        m_statusLine.messageColour = skin::GetSkinColour(colour);
        m_statusLine.setInterceptsMouseClicks(false, false);
        place(m_statusLine);
        m_statusLineSkinBounds = bounds;
    }
    else if (name == "editSearch")
    {
        m_placeholderTexts[0] = widget.getStringAttribute("placeholderText", "Search presets");
        m_placeholderTexts[1] = widget.getStringAttribute("placeholderTextCabs", "Search cabs");
        m_placeholderTexts[2] = widget.getStringAttribute("placeholderTextNAM", "Search NAM models");
        m_placeholderColour = skin::GetSkinColour(widget.getStringAttribute("placeholderColor", "ff999999"));
        m_search.setColour(juce::TextEditor::backgroundColourId,
                           skin::GetSkinColour(widget.getStringAttribute("backgroundColor", "ff1b1d21")));
        m_search.setColour(juce::TextEditor::textColourId,
                           skin::GetSkinColour(widget.getStringAttribute("fontColor", "ffe8eaed")));
        m_search.setFont(juce::Font(15.0f));
        place(m_search);
    }
    else if (name == "btnSearchClear")
    {
        m_hideClearWhenEmpty = widget.getBoolAttribute("hideWhenEmpty", false);
        m_searchClear.setWantsKeyboardFocus(false);
        place(m_searchClear);
        m_searchClear.setVisible(!m_hideClearWhenEmpty);
    }
    else if (name == "progressBar")
    {
        place(m_progress);
        m_progress.setVisible(false);
    }
    else if (name == "namMetadataPanel")
        BuildNamPanel(widget);
    else if (name == "btnSearchPrevious")
        place(m_previous);
    else if (name == "btnSearchNext")
        place(m_next);
}

void TulvarManageDialog::paint(juce::Graphics& g)
{
    const auto& v = m_skinValues;
    g.fillAll(v.overlayColor);
    g.setColour(v.titleBarColor);
    g.fillRoundedRectangle(kDialogBounds.toFloat(), 6.0f);
    g.setColour(v.viewportColor);
    g.fillRect(kListArea);
}

bool TulvarManageDialog::keyPressed(const juce::KeyPress& key)
{
    if (key == juce::KeyPress::escapeKey)
    {
        Close();
        return true;
    }
    // While the worker writes, the window takes no other key.
    if (m_worker != nullptr)
        return true;
    if (key == juce::KeyPress('s', juce::ModifierKeys::commandModifier, 0))
    {
        CommitChanges();
        return true;
    }
    if (key == juce::KeyPress(juce::KeyPress::F2Key))
    {
        RenameSelected();
        return true;
    }
    if (HandleEditingKey(key))
        return true;
    if (key.getKeyCode() == juce::KeyPress::F3Key && !key.getModifiers().isCommandDown())
    {
        SwitchSearchField(key.getModifiers().isShiftDown());
        return true;
    }
    if (key == juce::KeyPress('f', juce::ModifierKeys::commandModifier, 0))
    {
        m_search.grabKeyboardFocus();
        return true;
    }
    return false;
}

// The component of the window that had the keys last takes them again; the memory list when it is gone.
void TulvarManageDialog::RestoreKeyboardFocus()
{
    auto* target = m_lastFocused.getComponent();
    if (target == nullptr || !target->isShowing() || !target->isEnabled())
        target = m_list.get();
    if (target != nullptr)
        target->grabKeyboardFocus();
    else
        grabKeyboardFocus();
}

void TulvarManageDialog::focusOfChildComponentChanged(FocusChangeType)
{
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    if (focused != nullptr && isParentOf(focused))
        m_lastFocused = focused;
}

void TulvarManageDialog::SetControlsEnabled(bool enabled)
{
    juce::Component* controls[] = {
        m_list.get(),         &m_search,    &m_searchClear,           m_closeX.get(), m_save.get(),
        m_autoAudition.get(), m_help.get(), m_scratchpadButton.get(), m_fcBanks.get()
    };
    for (auto* control : controls)
        if (control != nullptr)
            control->setEnabled(enabled);
    for (auto& tab : m_tabs)
        if (tab != nullptr)
            tab->setEnabled(enabled);
}

void TulvarManageDialog::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (source == nullptr)
        return;
    if (m_links.device != nullptr && source == m_links.device)
        return HandleDeviceChange();
    if (m_links.scanDialog != nullptr && source == m_links.scanDialog)
        return HandleScanDialogChange();
    const auto clicked = [source](LUMPaintedButton* button) {
        return button != nullptr && source == static_cast<juce::ChangeBroadcaster*>(button)
               && button->GetChangeCode() == ButtonClicked;
    };
    if (clicked(m_save.get()))
        return CommitChanges();
    if (clicked(m_browserMenu.get()))
        return ShowBrowserMenu();
    // The click has already flipped the toggle.
    if (clicked(m_autoAudition.get()))
        return SetAutoAudition(m_autoAudition->getToggleState());
    if (clicked(m_scratchpadButton.get()))
        return ShowScratchpadMenu();
    if (clicked(m_fcBanks.get()))
        return OnFcBanksToggled();
    if (m_splitter != nullptr && source == static_cast<juce::ChangeBroadcaster*>(m_splitter.get()))
    {
        LayoutPanes();
        if (m_splitter->GetChangeCode() == LUMWindowSplitter::Settled)
            StoreSplitterFraction();
        return;
    }
    if (clicked(m_cancel.get()))
    {
        Close();
        return;
    }
    if (clicked(m_help.get()))
    {
        if (m_listener != nullptr)
            m_listener->PerformManagerButtonCommand(kAuditionHelpCommand);
        return;
    }
    if (m_jumpTo != nullptr && source == static_cast<juce::ChangeBroadcaster*>(m_jumpTo.get()))
    {
        if (m_jumpTo->GetChangeCode() != 0)
            JumpToShownChoice();
        return;
    }
    for (int tab = 0; tab < kTabCount; ++tab)
        if (clicked(m_tabs[(size_t) tab].get()))
            return SwitchTab(tab);
    if (m_list != nullptr && source == m_list.get())
        HandleListChange();
}

void TulvarManageDialog::HandleDeviceChange()
{
    if (!isVisible())
        return;
    switch (m_links.device->Operations().CurrentStatus(nullptr, nullptr))
    {
        case app::kStatusRefreshCabNamesBegin:
        case app::kStatusChangePresetBegin: SetControlsEnabled(false); break;
        case app::kStatusRefreshCabNamesEnd:
        case app::kStatusChangePresetEnd: SetControlsEnabled(true); break;
        default: break;
    }
}

void TulvarManageDialog::HandleListChange()
{
    switch (m_list->GetChangeCode())
    {
        case controls::ListCellActivated: LoadSelectedPreset(); break;
        case controls::ListRenameRequested: RenameSelected(); break;
        case controls::ListCellRenamed: CommitRename(); break;
        case controls::ListMenuReleased: HandleContextMenu(); break;
        case controls::ListCopyDropped:
        case controls::ListMoveDropped:
        case controls::ListSwapDropped: HandleListDrop(m_list->GetChangeCode()); break;
        case controls::ListFilesDroppedOnCell: HandleFilesDropped(); break;
        default: break;
    }
}

void TulvarManageDialog::buttonClicked(juce::Button* button)
{
    if (button == m_closeX.get())
    {
        Close();
        return;
    }
    if (button == &m_searchClear)
        ClearSearch();
    else if (button == &m_previous || button == &m_next)
        FindNextMatch(button == &m_next);
    else
        return;
    // The click gave the arrow the keys: the list takes them back, so that the keys work on the cell found.
    if (m_list != nullptr && m_list->isShowing())
        m_list->grabKeyboardFocus();
}

bool TulvarManageDialog::Close()
{
    const bool connected = m_links.engine == nullptr || m_links.engine->IsConnected();
    if (connected && m_worker != nullptr && !AskToStopWorker())
        return false;
    if (connected && m_worker == nullptr && m_links.language != nullptr
        && m_tabStates[(size_t) m_currentTab].locations.HasPending() && m_links.prompts != nullptr
        && !m_links.prompts->AskOkCancel(
            app::UiPrompts::Icon::Warning, m_title,
            Translated(56, "Warning: your unsaved changes will be discarded.\n\nDo you want to close?"), "OK", "Cancel",
            this, app::UiPrompts::Primary::First))
        return false;
    ClearSearch();
    setWantsKeyboardFocus(false);
    setVisible(false);
    if (m_links.device != nullptr)
        m_links.device->PollHolds().SetManagerActive(false);
    if (connected)
    {
        SendSaveSetting(false);
        RefreshWrittenLists();
    }
    for (auto& state : m_tabStates)
    {
        state.listWritten = false;
        state.refreshAsked = false;
        state.clipboard.clear();
        state.operation = {};
    }
    if (m_listener != nullptr)
        m_listener->OnManageDialogClosed();
    return true;
}

// The device model reads again the lists this window wrote to, so that the rest of the program shows what the
// device now holds.
void TulvarManageDialog::RefreshWrittenLists()
{
    auto* device = m_links.device;
    if (device == nullptr)
        return;
    if (m_tabStates[0].listWritten && device->Identity().identified
        && !device->Operations().IsRunning(device::OP_REFRESH_PRESET_NAMES))
        device->Operations().Start(&device->Operations().Get(device::OP_REFRESH_PRESET_NAMES));
    if (m_tabStates[3].listWritten)
        device->Nam().RefreshNamModels();
}

void TulvarManageDialog::LoadSelectedPreset()
{
    if (m_currentTab != 0 || m_list == nullptr || m_links.device == nullptr)
        return;
    const auto selected = m_list->GetSelectedIndices();
    if (selected.size() != 1)
        return;
    const int index = selected[0];
    const auto& state = m_tabStates[0];
    if (index < 0 || index >= (int) state.entries.size()
        || (state.locations.ReadFlags(index) & managerjobs::LOCATION_CHANGED) != 0)
        return;
    m_links.device->RequestPresetChange(static_cast<juce::uint32>(state.entries[(size_t) index].location), true);
    m_list->SelectNumber(state.entries[(size_t) index].location, true);
}
}
