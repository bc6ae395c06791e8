/*
 * Lays a name prompt over a window and reports the answer. CreateBlockLibrarySaveDlg builds it
 * hidden from the skin, and Show sets the listener, mode, key and starting name. Save, Return,
 * Cancel, the close button and Escape end in Accept or Cancel, which only notify the listener; the
 * dialog stays up until Close is called. Between Show and Close it also listens for focus changes
 * across the desktop. Skin widgets may be absent, so their pointers are checked before use.
 */
#include "panelkit/library/BlockLibrarySaveDlg.h"
#include "app/GuardedXml.h"
#include "appui/ClipboardText.h"
#include "controls/LabelBuilder.h"
#include "controls/LabelProps.h"
#include "controls/TextEditorBuilder.h"
#include "controls/buttons/DrawableButtonProps.h"
#include "controls/buttons/PaintedButtonProps.h"

namespace
{
// JUCE lets one button per group id be on among siblings, so ticking one check box clears the
// other.
constexpr int kRadioGroup = 100;
const char* const kPrintableAscii = " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                                    "abcdefghijklmnopqrstuvwxyz{|}~";

juce::String ModeWord(juce::uint32 mode)
{
    switch (mode)
    {
        case 1: return "Save";
        case 2: return "Save As";
        case 3: return "Rename";
        default: return {};
    }
}

std::unique_ptr<LUMLabelComponent> LabelFrom(const skin::SkinManager* skin, const juce::XmlElement* widget)
{
    controls::LabelProps props;
    controls::ReadLabelProps(skin, widget, props);
    return controls::CreateLabel(props);
}
}

BlockLibrarySaveDlg::BlockLibrarySaveDlg(const skin::SkinManager* skin, const effects::BlockLibraryManager* library,
                                         juce::Rectangle<int> panel, juce::Rectangle<int> inner, int titleHeight)
    : m_skin(skin), m_library(library), m_panel(panel), m_inner(inner), m_titleHeight(titleHeight)
{
    setWantsKeyboardFocus(false);
}

BlockLibrarySaveDlg::~BlockLibrarySaveDlg()
{
    // The desktop keeps a plain pointer to this listener, and the dialog may be destroyed without
    // Close. Removing a listener that is not registered does nothing.
    juce::Desktop::getInstance().removeFocusChangeListener(this);
}

void BlockLibrarySaveDlg::globalFocusChanged(juce::Component* focused)
{
    // Focus is left alone while the dialog is hidden, when nothing has it, when it is already
    // inside, or when it went to another top-level window. The grab below moves it to a child, so
    // the callback that follows stops here.
    if (m_editBox == nullptr || !isShowing() || focused == nullptr || focused == this || isParentOf(focused)
        || focused->getTopLevelComponent() != getTopLevelComponent())
        return;
    m_editBox->grabKeyboardFocus();
}

void BlockLibrarySaveDlg::Place(juce::Component& component) const
{
    // Skin positions count from the panel's corner, but children are placed in the dialog, which
    // covers the whole window. With the panel at (100, 50), a widget at (10, 20) goes to (110,
    // 70). Call it once per component, since it adds to the current position.
    component.setTopLeftPosition(component.getPosition() + Origin());
}

void BlockLibrarySaveDlg::InitializeSkinComponents()
{
    const auto* section = m_skin != nullptr ? m_skin->FindSection("BlockLibraryNameDialog") : nullptr;
    if (section == nullptr)
        return;
    for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
    {
        const auto name = widget->getStringAttribute("name");
        if (name == "btnClose")
        {
            controls::DrawableButtonProps props;
            controls::ReadDrawableButtonProps(m_skin, widget, props);
            m_closeButton = CreateDrawableButton(props);
            Place(*m_closeButton);
            m_closeButton->addListener(this);
            addAndMakeVisible(*m_closeButton);
        }
        else if (name == "labelTitle")
        {
            m_title = LabelFrom(m_skin, widget);
            // The title ignores its skin position and fills a strip across the top of the panel,
            // in dialog coordinates, so it needs no Place.
            m_title->setBounds(m_panel.getX(), m_panel.getY(), m_panel.getWidth(), m_titleHeight);
            addAndMakeVisible(*m_title);
        }
        else if (name == "labelDescription" || name == "labelChannelSvg" || name == "labelBlockSvg")
        {
            auto label = LabelFrom(m_skin, widget);
            Place(*label);
            // The parent stores the label's address, which stays the same when ownership moves to
            // the member below.
            addAndMakeVisible(*label);
            (name == "labelDescription"  ? m_description
             : name == "labelChannelSvg" ? m_channelImage
                                         : m_blockImage) = std::move(label);
        }
        else if (name == "slotSaveButton" || name == "slotCancelButton")
        {
            auto& shadow = name == "slotSaveButton" ? m_saveShadow : m_cancelShadow;
            controls::ReadSlotPanelProps(widget, shadow);
            // The shadows are painted, not child components, so they are shifted by hand instead
            // of through Place.
            shadow.bounds.translate(static_cast<float>(Origin().x), static_cast<float>(Origin().y));
        }
        else if (name == "btnSave" || name == "btnCancel")
        {
            controls::PaintedButtonProps props;
            controls::ReadPaintedButtonProps(m_skin, widget, props);
            if (!props.valid)
                continue;
            auto button = CreatePaintedButton(props);
            button->setComponentID(name == "btnSave" ? "library.save" : "library.cancel");
            Place(*button);
            button->addListener(this);
            addAndMakeVisible(*button);
            (name == "btnSave" ? m_saveButton : m_cancelButton) = std::move(button);
        }
        else if (name == "editBox")
        {
            m_editBox = controls::BuildTextEditorFromWidget(m_skin, widget, name);
            if (m_editBox == nullptr)
                continue;
            m_editBox->setComponentID("library.name");
            appui::GuardTextInput(*m_editBox, kMaxNameLength, kPrintableAscii);
            // The edit box keeps Return and Escape to itself; they answer the dialog.
            m_editBox->onReturnKey = [this] { Accept(); };
            m_editBox->onEscapeKey = [this] { Cancel(); };
            Place(*m_editBox);
            addAndMakeVisible(*m_editBox);
        }
        else if (name == "checkEntireBlock" || name == "checkCurrentChannel")
        {
            controls::CheckBoxProps props;
            controls::ReadCheckBoxProps(m_skin, widget, props);
            auto box = controls::CreateCheckBox(props);
            Place(*box);
            box->setWantsKeyboardFocus(true);
            box->setRadioGroupId(kRadioGroup);
            box->addListener(this);
            addAndMakeVisible(*box);
            if (name == "checkCurrentChannel")
            {
                box->setToggleState(true, juce::dontSendNotification);
                m_currentChannel = std::move(box);
            }
            else
                m_entireBlock = std::move(box);
        }
    }
}

void BlockLibrarySaveDlg::Show(Listener* listener, juce::uint32 mode, const juce::Uuid& key, const juce::String& name)
{
    m_libraryDialogListener = listener;
    m_libraryEntryKey = key;
    m_libraryDialogMode = mode;
    if (m_title != nullptr)
        m_title->setText("Library: " + ModeWord(mode), juce::dontSendNotification);
    // A name passed in wins; the library is asked only when it is empty and the key is set. The
    // lock covers the use of the entry pointer, and the name is copied out before it is released.
    auto initial = name;
    if (!key.isNull() && initial.isEmpty() && m_library != nullptr)
    {
        const juce::ScopedLock lock(m_library->GetLock());
        if (const auto* entry = m_library->FindByUuid(key))
            initial = entry->name;
    }
    // Only Save (1) and Save As (2) offer a channel choice; Rename (3) hides both boxes and their
    // images.
    const bool channelChoice = mode == 1 || mode == 2;
    for (juce::Component* c :
         { static_cast<juce::Component*>(m_entireBlock.get()), static_cast<juce::Component*>(m_currentChannel.get()),
           static_cast<juce::Component*>(m_channelImage.get()), static_cast<juce::Component*>(m_blockImage.get()) })
        if (c != nullptr)
            c->setVisible(channelChoice);
    // Each opening starts on the current channel; the radio group clears the other box even
    // without a notification.
    if (m_currentChannel != nullptr)
        m_currentChannel->setToggleState(true, juce::dontSendNotification);
    // Has to come before SelectNameText, which takes the focus only while the dialog is showing.
    setVisible(true);
    setWantsKeyboardFocus(true);
    juce::Desktop::getInstance().addFocusChangeListener(this);
    if (m_editBox != nullptr)
    {
        m_editBox->setText(initial, false);
        SelectNameText();
    }
}

void BlockLibrarySaveDlg::SelectNameText()
{
    if (m_editBox == nullptr)
        return;
    m_editBox->selectAll();
    if (isShowing())
        m_editBox->grabKeyboardFocus();
}

void BlockLibrarySaveDlg::Close()
{
    // Undoes what Show set up, or the dialog would go on watching focus while hidden. The key,
    // listener and typed name stay until the next Show.
    juce::Desktop::getInstance().removeFocusChangeListener(this);
    setVisible(false);
    setWantsKeyboardFocus(false);
    m_libraryDialogMode = 0;
}

juce::String BlockLibrarySaveDlg::GetName() const
{
    return m_editBox != nullptr ? m_editBox->getText() : juce::String();
}

bool BlockLibrarySaveDlg::HasChannelChoice() const
{
    return m_currentChannel != nullptr && m_entireBlock != nullptr;
}

bool BlockLibrarySaveDlg::IsCurrentChannelOnly() const
{
    // If either box is missing the answer is true: without a choice, the current channel is meant.
    // This test also keeps the pointer on the right from being null.
    return !HasChannelChoice() || m_currentChannel->getToggleState();
}

void BlockLibrarySaveDlg::buttonClicked(juce::Button* button)
{
    // Needed because a widget absent from the skin leaves a null member, and a null button would
    // match it and cancel.
    if (button == nullptr)
        return;
    if (button == m_closeButton.get() || button == m_cancelButton.get())
        Cancel();
    else if (button == m_saveButton.get())
        Accept();
}

void BlockLibrarySaveDlg::Accept()
{
    // Does not hide the dialog, so a listener that refuses the name can leave it open for another
    // try.
    if (m_libraryDialogListener != nullptr)
        m_libraryDialogListener->LibraryNameAccepted();
}

void BlockLibrarySaveDlg::Cancel()
{
    if (m_libraryDialogListener != nullptr)
        m_libraryDialogListener->LibraryNameCancelled();
}

bool BlockLibrarySaveDlg::keyPressed(const juce::KeyPress& key)
{
    if (key == juce::KeyPress::returnKey)
    {
        Accept();
        return true;
    }
    if (key == juce::KeyPress::escapeKey)
    {
        Cancel();
        return true;
    }
    // Keys not handled here go on to the parent component.
    return false;
}

void BlockLibrarySaveDlg::paint(juce::Graphics& g)
{
    if (!isVisible())
        return;
    g.fillAll(juce::Colour(0x7F000000));
    g.setColour(juce::Colour(0xFF444444));
    g.fillRoundedRectangle(m_panel.toFloat(), 6.0f);
    g.setColour(juce::Colour(0xFF2D2D2D));
    g.fillRoundedRectangle(m_inner.toFloat(), 6.0f);
    // Squares the inner area's top corners: the plain rectangle covers its first 100 rows, leaving
    // only the bottom corners rounded.
    g.fillRect(m_inner.withHeight(100));
    controls::PaintSkinSlotPanel(g, m_saveShadow);
    controls::PaintSkinSlotPanel(g, m_cancelShadow);
}

namespace panelkit::library
{
std::unique_ptr<BlockLibrarySaveDlg> CreateBlockLibrarySaveDlg(const skin::SkinManager* skin,
                                                               const effects::BlockLibraryManager* library,
                                                               juce::Rectangle<int> window)
{
    const auto* section = skin != nullptr ? skin->FindSection("BlockLibraryNameDialog") : nullptr;
    // In a 1000 by 600 window the panel is at (270, 170), 460 by 260; the inner area is at (276,
    // 210), 448 by 214.
    auto panel = window.withSizeKeepingCentre(460, 260);
    auto inner = panel.reduced(6).withTrimmedTop(34);
    int titleHeight = 40;
    if (section != nullptr)
    {
        // A missing attribute keeps the default. The inner default was worked out from the centred
        // panel, so a skin that moves the panel should give "innerBounds" as well.
        const auto readRect = [section](const char* key, juce::Rectangle<int>& target) {
            if (section->hasAttribute(key))
                target = juce::Rectangle<int>::fromString(section->getStringAttribute(key));
        };
        readRect("panelBounds", panel);
        readRect("innerBounds", inner);
        titleHeight = section->getIntAttribute("titleHeight", titleHeight);
    }
    auto dialog = std::make_unique<BlockLibrarySaveDlg>(skin, library, panel, inner, titleHeight);
    dialog->setBounds(window);
    dialog->InitializeSkinComponents();
    dialog->setVisible(false);
    return dialog;
}
}
