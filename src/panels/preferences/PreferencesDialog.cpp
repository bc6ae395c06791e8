/*
 * Builds and runs the preferences overlay from skin sections. Open builds the frame and pages
 * once, then refreshes the pages each time before showing them. Each built category becomes a
 * label and page pair in m_items, and selection, keyboard steps, enabling and refreshing all work
 * through that list. The list holds plain pointers, while the label and page members own the
 * objects. Device status changes and port changes both switch pages on and off, and m_portsOpen
 * remembers the last port state so that only a real change acts again.
 */
#include "panels/preferences/PreferencesDialog.h"
#include "comm/engine/MidiProcessing.h"
#include "controls/LabelBuilder.h"
#include "controls/buttons/ImageButtonBuilder.h"
#include "device/NexoDeviceManager.h"
#include "panels/preferences/PreferencesStatus.h"
#include "panels/preferences/PrefsCabImport.h"
#include "panels/preferences/PrefsCacheContent.h"
#include "panels/preferences/PrefsGeneralContent.h"
#include "panels/preferences/PrefsPromptsContent.h"
#include "skin/SkinValues.h"
#include "panels/preferences/PrefsWorkspaceContent.h"
#include "skin/SkinManager.h"
#include "skin/SkinWidgets.h"

namespace panels::preferences
{
namespace
{
// The skin sections of the categories, in their fixed list order.
const char* const kCategorySections[PreferencesDialog::kCategoryCount] = {
    "PreferencesGeneral", "PreferencesWorkspace", "PreferencesCache", "PreferencesPrompts", "PreferencesCabImport",
};
// Positions in kCategorySections. These two pages are also reached by their own type: the General
// page through its owning pointer, the one at 2 through m_refreshPage.
constexpr int kGeneral = 0;
constexpr int kRefresh = 2;

// Moves a floating point rectangle by whole pixels, as the skin's integer positions are meant.
juce::Rectangle<float> ShiftedByPixels(juce::Rectangle<float> r, juce::Point<int> shift)
{
    // The position is rounded before the shift and the size is left alone: x 10.4 shifted by 211
    // becomes 221.
    return r.withPosition(static_cast<float>(juce::roundToInt(r.getX()) + shift.x),
                          static_cast<float>(juce::roundToInt(r.getY()) + shift.y));
}

// These are the top left corners of BodyBounds and CardBounds. Skin positions count from those
// corners, so a corner moved there has to be moved here too.
const juce::Point<int> kBodyShift { 211, 256 };
const juce::Point<int> kTitleShift { 211, 220 };
}

PreferencesDialog::PreferencesDialog(const PreferencesLinks& links) : m_links(links)
{
    setComponentID("prefs.dialog");
    setBounds(0, 0, 1280, 932);
    m_unscaledBounds = getBounds();
    if (m_links.device != nullptr)
        m_links.device->addChangeListener(this);
}

PreferencesDialog::~PreferencesDialog()
{
    // Listening ends first, so no device change can arrive while the pages go. m_items is emptied
    // before the labels and pages because it points at them without owning them.
    if (m_links.device != nullptr)
        m_links.device->removeChangeListener(this);
    m_items.clear();
    for (int i = kCategoryCount - 1; i > 0; --i)
    {
        m_otherPages[static_cast<size_t>(i)].reset();
        m_labels[static_cast<size_t>(i)].reset();
    }
    m_generalPage.reset();
    m_labels[0].reset();
    m_description.reset();
    m_title.reset();
    m_closeButton.reset();
}

void PreferencesDialog::InitializeSkinComponents()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_built || m_links.skin == nullptr)
        return;
    const auto* section = m_links.skin->FindSection("PreferencesDialog");
    if (section == nullptr)
        return;
    // Set only once the section is found, so a call without a skin or section leaves a later call
    // free to build. From here on nothing is built twice, even if no category comes out of it.
    m_built = true;
    m_overlayColour = skin::GetSkinColour(section->getStringAttribute("overlayColor"));
    m_titleBandColour = skin::GetSkinColour(section->getStringAttribute("titleBandColor"));
    m_bodyColour = skin::GetSkinColour(section->getStringAttribute("bodyColor"));
    // The frame has to come first: it fills m_labelTemplate, which each category label copies.
    BuildFrame(*section);
    for (int index = 0; index < kCategoryCount; ++index)
        BuildCategory(index);
}

void PreferencesDialog::BuildFrame(const juce::XmlElement& section)
{
    const juce::XmlElement* fieldCategory = nullptr;
    for (const auto* widget : skin::WidgetsOf(section))
    {
        const auto name = widget->getStringAttribute("name");
        if (name == "labelTitle")
        {
            controls::LabelProps props;
            controls::ReadLabelProps(m_links.skin, widget, props);
            m_title = controls::CreateLabel(props);
            // The title takes its place from the card, not from the skin. Its 36 pixels are the
            // band between the card's top at 220 and the body's top at 256.
            m_title->setBounds(CardBounds().withHeight(36));
            addAndMakeVisible(*m_title);
        }
        else if (name == "labelDescription")
        {
            controls::LabelProps props;
            controls::ReadLabelProps(m_links.skin, widget, props);
            props.bounds.translate(kBodyShift.x, kBodyShift.y);
            m_description = controls::CreateLabel(props);
            m_description->setBounds(props.bounds);
            m_description->ResizeToFitText();
            addAndMakeVisible(*m_description);
        }
        else if (name == "fieldCategory")
        {
            controls::ReadPanelProps(widget, m_categoryPanel);
            m_categoryPanel.bounds = ShiftedByPixels(m_categoryPanel.bounds, kBodyShift);
            m_hasCategoryPanel = true;
            fieldCategory = widget;
        }
        else if (name == "labelCategory")
            controls::ReadLabelProps(m_links.skin, widget, m_labelTemplate);
        else if (name == "slotCloseButton")
        {
            controls::ReadSlotPanelProps(widget, m_closeSlot);
            m_closeSlot.bounds = ShiftedByPixels(m_closeSlot.bounds, kTitleShift);
            m_hasCloseSlot = true;
        }
        else if (name == "btnClose")
        {
            m_closeButton = controls::BuildImageButtonFromWidget(m_links.skin, widget, name, this, false);
            if (m_closeButton != nullptr)
            {
                m_closeButton->setTopLeftPosition(m_closeButton->getPosition() + kTitleShift);
                addAndMakeVisible(*m_closeButton);
            }
        }
    }
    // Placed after the loop because the skin may list labelCategory after fieldCategory, and
    // reading the label would then replace a position set earlier. The panel is already shifted
    // here: a skin position of 10, 10 became 221, 266, so the first label starts at 223, 270.
    if (fieldCategory != nullptr)
        m_labelTemplate.bounds.setPosition(juce::roundToInt(m_categoryPanel.bounds.getX()) + 2,
                                           juce::roundToInt(m_categoryPanel.bounds.getY()) + 4);
}

void PreferencesDialog::BuildCategory(int index)
{
    jassert(static_cast<size_t>(index) < m_otherPages.size());
    jassert(m_links.skin != nullptr);
    const auto* section = m_links.skin->FindSection(kCategorySections[index]);
    // A category without a section is left out and those after it move up in m_items. If section 1
    // is missing, section 2 gets list index 1, so a list index is not always a position in
    // kCategorySections.
    if (section == nullptr)
        return;
    const auto name = section->getStringAttribute("name");
    PreferencesCategory* page = nullptr;
    if (index == kGeneral)
    {
        m_generalPage = CreateGeneralPage(name);
        page = m_generalPage.get();
    }
    else
    {
        m_otherPages[static_cast<size_t>(index)] = CreatePage(index, name);
        page = m_otherPages[static_cast<size_t>(index)].get();
    }
    if (page == nullptr)
        return;
    page->setBounds(PageBounds());
    addAndMakeVisible(*page);
    // The label's row follows the fixed section index, so a category that was left out leaves a
    // gap in the drawn list.
    auto& label = m_labels[static_cast<size_t>(index)];
    label = CreateCategoryLabel(name, index);
    if (label != nullptr)
        addAndMakeVisible(*label);
    AddCategory(label.get(), page);
}

std::unique_ptr<PrefsGeneralContent> PreferencesDialog::CreateGeneralPage(const juce::String& name)
{
    return std::make_unique<PrefsGeneralContent>(name, this, m_links);
}

std::unique_ptr<PreferencesCategory> PreferencesDialog::CreatePage(int index, const juce::String& name)
{
    switch (index)
    {
        case 1: return std::make_unique<PrefsWorkspaceContent>(name, this, m_links);
        case kRefresh:
        {
            auto page = std::make_unique<PrefsCacheContent>(name, this, m_links);
            // A second, non-owning pointer to the page that m_otherPages keeps, so that Open and
            // FollowConnection can switch it with the ports.
            m_refreshPage = page.get();
            return page;
        }
        case 3: return std::make_unique<PrefsPromptsContent>(name, this, m_links);
        case 4: return std::make_unique<PrefsCabImport>(name, this, m_links);
        default: return nullptr;
    }
}

std::unique_ptr<LUMLabelComponent> PreferencesDialog::CreateCategoryLabel(const juce::String& name, int row)
{
    if (m_links.skin == nullptr)
        return nullptr;
    auto props = m_labelTemplate;
    props.text = name;
    // Rows are one label height plus 4 pixels apart: with a height of 24, row 2 lies 56 pixels
    // below row 0.
    props.bounds.translate(0, row * (props.bounds.getHeight() + 4));
    auto label = controls::CreateLabel(props);
    label->setName(name);
    // Clicks come back to the dialog through ParamValueChanged or ParamActed, and SelectCategoryOf
    // then finds the row.
    label->BindListener(this);
    label->notifyOnClick = true;
    label->notifySynchronously = false;
    return label;
}

void PreferencesDialog::AddCategory(LUMLabelComponent* label, PreferencesCategory* page)
{
    if (label == nullptr || page == nullptr)
        return;
    // The size before the push is the index the pair will get, so the first pair is
    // "prefs.category.0" and "prefs.page.0". Only child widgets that exist by now receive an id,
    // so a page has to create them before it is added.
    const auto index = juce::String(static_cast<int>(m_items.size()));
    label->setComponentID("prefs.category." + index);
    page->setComponentID("prefs.page." + index);
    // The page's widgets are named after their skin widgets, which name them for the driver too.
    for (auto* widget : page->getChildren())
        if (widget->getName().isNotEmpty())
            widget->setComponentID("prefs." + widget->getName());
    m_items.push_back({ label, page });
}

void PreferencesDialog::SelectCategory(int index)
{
    if (index < 0 || index >= GetCategoryCount())
        return;
    for (size_t i = 0; i < m_items.size(); ++i)
    {
        // Every pair is set, not just the old and the new one, which leaves exactly one label
        // selected and one page visible whatever the state was before.
        const auto& item = m_items[i];
        const bool match = static_cast<int>(i) == index;
        item.label->selected = match;
        item.label->UpdateColours();
        item.page->setVisible(match);
    }
}

int PreferencesDialog::GetSelectedCategory() const
{
    // The selection is stored only in the labels' selected flags, so this search is the way to
    // read it back.
    for (int i = 0; i < GetCategoryCount(); ++i)
        if (m_items[static_cast<size_t>(i)].label->selected)
            return i;
    return -1;
}

LUMLabelComponent* PreferencesDialog::GetCategoryLabel(int index) const
{
    return index >= 0 && index < GetCategoryCount() ? m_items[static_cast<size_t>(index)].label : nullptr;
}

PreferencesCategory* PreferencesDialog::GetPage(int index) const
{
    return index >= 0 && index < GetCategoryCount() ? m_items[static_cast<size_t>(index)].page : nullptr;
}

void PreferencesDialog::Open()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_items.empty() && !m_built)
    {
        InitializeSkinComponents();
        SelectCategory(0);
    }
    // Pages outlive Close, so what they show may be older than the settings and is renewed on each
    // opening.
    for (const auto& item : m_items)
        item.page->UpdateControls();
    if (m_generalPage != nullptr)
        m_generalPage->ShowPortMarks();
    if (m_refreshPage != nullptr)
    {
        const auto* engine = m_links.engine;
        // A missing engine counts as closed ports. The result is kept so that FollowConnection can
        // tell a change from a repeat.
        m_portsOpen = engine != nullptr && engine->IsInputOpen() && engine->IsOutputOpen();
        m_refreshPage->EnableControls(*m_portsOpen);
    }
    toFront(false);
    setVisible(true);
    setWantsKeyboardFocus(true);
    // JUCE gives the focus only to a component that is on screen, so this comes after setVisible
    // and is skipped while a parent is hidden.
    if (isShowing())
        grabKeyboardFocus();
}

void PreferencesDialog::Close()
{
    if (!isVisible())
        return;
    setWantsKeyboardFocus(false);
    setVisible(false);
}

void PreferencesDialog::FollowConnection()
{
    const auto* engine = m_links.engine;
    if (engine == nullptr)
        return;
    if (m_generalPage != nullptr)
        m_generalPage->ShowPortMarks();
    const bool portsOpen = engine->IsInputOpen() && engine->IsOutputOpen();
    // An empty m_portsOpen differs from both true and false, so the first report always sets the
    // page. Later reports with the same port state leave its enablement as the device status last
    // set it.
    if (m_refreshPage != nullptr && m_portsOpen != portsOpen)
        m_refreshPage->EnableControls(portsOpen);
    m_portsOpen = portsOpen;
}

void PreferencesDialog::SetCategoriesEnabled(bool enabled)
{
    for (const auto& item : m_items)
    {
        item.label->setEnabled(enabled);
        item.page->EnableControls(enabled);
    }
}

void PreferencesDialog::EnableAllCategories()
{
    SetCategoriesEnabled(true);
}

void PreferencesDialog::SetLockedState(int code)
{
    // The code is stored before the message goes out, because the message carries no value and
    // listeners have to read GetLockedState. JUCE merges messages still waiting for delivery, so
    // after two quick changes a listener is called once and reads the second code.
    JUCE_ASSERT_MESSAGE_THREAD
    m_changedSetting = code;
    sendChangeMessage();
}

int PreferencesDialog::GetLockedState() const
{
    JUCE_ASSERT_MESSAGE_THREAD
    return m_changedSetting;
}

void PreferencesDialog::HandleDeviceStatus(juce::uint32 status)
{
    switch (DialogReactionToStatus(status))
    {
        case CategoryReaction::Disable: SetCategoriesEnabled(false); break;
        case CategoryReaction::EnableAndRefresh:
            // Enabling comes before the refresh, so whatever UpdateControls sets on a page is the
            // final state.
            SetCategoriesEnabled(true);
            for (const auto& item : m_items)
                item.page->UpdateControls();
            break;
        case CategoryReaction::Enable: EnableAllCategories(); break;
        case CategoryReaction::None: break;
    }
}

void PreferencesDialog::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (source == nullptr)
        return;
    // A change message names only its sender, so the status word is fetched from the device at the
    // time of the call.
    if (m_links.device != nullptr && source == m_links.device)
        HandleDeviceStatus(m_links.device->Operations().CurrentStatus(nullptr, nullptr));
}

void PreferencesDialog::SelectCategoryOf(const LUMEffectParam& label)
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (&label == m_items[i].label)
            return SelectCategory(static_cast<int>(i));
}

void PreferencesDialog::buttonClicked(juce::Button* button)
{
    if (button != nullptr && button == m_closeButton.get())
        Close();
}

bool PreferencesDialog::keyPressed(const juce::KeyPress& key)
{
    if (key == juce::KeyPress::escapeKey)
    {
        Close();
        return true;
    }
    const bool down = key == juce::KeyPress::downKey;
    if (!down && key != juce::KeyPress::upKey)
        return false;
    const int count = GetCategoryCount();
    if (count > 0)
    {
        const int current = GetSelectedCategory();
        // Steps wrap at both ends: with five categories Down from 4 gives 5 and then 0, and Up
        // from 0 gives -1 and then 4. Without a selection current is -1, so Down picks the first
        // and Up the last. The arrow keys count as handled even when the list is empty.
        int next = down ? current + 1 : current - 1;
        if (next >= count)
            next = 0;
        if (next < 0)
            next = count - 1;
        SelectCategory(next);
    }
    return true;
}

void PreferencesDialog::mouseDown(const juce::MouseEvent& e)
{
    // The position is in the dialog's own unscaled pixels, the same as CardBounds, so the zoom
    // needs no correction. A click at 100, 100 closes, one at 300, 300 does not.
    if (!CardBounds().contains(e.getPosition()))
        Close();
}

void PreferencesDialog::paint(juce::Graphics& g)
{
    g.fillAll(m_overlayColour);
    g.setColour(m_titleBandColour);
    // The title colour fills the whole card and the body is painted over it from y 256, so only
    // the upper 36 pixels stay visible as the band.
    g.fillRoundedRectangle(CardBounds().toFloat(), 6.0f);
    g.setColour(m_bodyColour);
    g.fillRoundedRectangle(BodyBounds().toFloat(), 6.0f);
    // Squares off the body's upper corners, so the title colour does not show through their
    // rounding. The lower corners stay round.
    g.fillRect(BodyBounds().withHeight(100));
    if (m_hasCategoryPanel)
        controls::PaintSkinPanel(g, m_categoryPanel);
    if (m_hasCloseSlot)
        controls::PaintSkinSlotPanel(g, m_closeSlot);
}

void PreferencesDialog::ApplyScale(bool apply)
{
    if (m_unscaledBounds.getWidth() <= 0 || m_unscaledBounds.getHeight() <= 0)
        m_unscaledBounds = getBounds();
    if (apply)
        setTransform(juce::AffineTransform::scale(static_cast<float>(m_scale)));
    // The transform of the dialog already enlarges its children, so these labels receive the
    // factor alone.
    for (auto* label : { m_title.get(), m_description.get() })
        if (label != nullptr)
        {
            label->m_scale = m_scale;
            label->ApplyScale(false);
        }
}
}
