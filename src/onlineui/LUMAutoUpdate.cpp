#include "onlineui/LUMAutoUpdate.h"
#include "app/GuardedXml.h"
#include "controls/LabelBuilder.h"
#include "controls/WidgetSkinReader.h"
#include "controls/buttons/ImageButtonBuilder.h"
#include "online/UpdatePromptTexts.h"
#include "onlineui/SettingsFolder.h"
#include "skin/lookandfeel/SkinTitleBar.h"

namespace onlineui
{
namespace
{
// The feeds name macOS and Windows installers only: on this platform an accepted offer is installed by hand.
constexpr bool kInstallsOffersHere = false;

std::unique_ptr<LUMLabelComponent> BuildInfoLabel(const skin::SkinManager* skin, const juce::XmlElement* widget)
{
    controls::LabelProps props;
    controls::ReadLabelProps(skin, widget, props);
    auto label = controls::CreateLabel(props);
    label->setEditable(false);
    label->setMinimumHorizontalScale(1.0f);
    return label;
}

// An image button whose skin caption shows the text.
std::unique_ptr<LUMDrawableButton> BuildButton(const skin::SkinManager* skin, const juce::XmlElement* widget,
                                               const juce::String& caption)
{
    auto button =
        controls::BuildImageButtonFromWidget(skin, widget, widget->getStringAttribute("name"), nullptr, false);
    if (button != nullptr && button->captionLabel != nullptr)
        button->captionLabel->setText(caption, juce::dontSendNotification);
    return button;
}

std::unique_ptr<juce::TextEditor> BuildNotes(const controls::WidgetSkinReader& in)
{
    auto notes = std::make_unique<juce::TextEditor>("infoNotes");
    notes->setBounds(in.Int("positionX"), in.Int("positionY"), in.Int("width"), in.Int("height"));
    notes->setReadOnly(true);
    notes->setMultiLine(true, true);
    notes->setScrollbarsShown(true);
    notes->setCaretVisible(false);
    notes->setIndents(6, 6);
    notes->setColour(juce::TextEditor::outlineColourId, juce::Colours::black);
    notes->setColour(juce::TextEditor::focusedOutlineColourId, juce::Colours::black);
    notes->setColour(juce::TextEditor::backgroundColourId, juce::Colours::white);
    notes->setColour(juce::TextEditor::textColourId, juce::Colours::black);
    notes->setColour(juce::TextEditor::highlightColourId, juce::Colours::black);
    notes->setColour(juce::TextEditor::highlightedTextColourId, juce::Colours::white);
    return notes;
}
}

LUMAutoUpdate::LUMAutoUpdate(const skin::SkinManager* skin, juce::uint32 appId, const online::VersionTriple& version,
                             const juce::String& appName, juce::PropertySet* settings)
    : m_appId(appId), m_version(version), m_appName(appName), m_settings(settings)
{
    InitializeSkinComponents(skin);
    LoadSettings();
}

void LUMAutoUpdate::LoadSettings()
{
    m_installerFolder = FolderOfSetting(m_settings, kInstallerFolderKey);
    m_skipCheck = m_settings != nullptr && m_settings->getBoolValue(kSkipCheckKey, false);
}

LUMAutoUpdate::~LUMAutoUpdate()
{
    // The widgets go before the view that holds them.
    m_cancelButton.reset();
    m_okButton.reset();
    m_infoNotes.reset();
    m_infoButtonLabel.reset();
    m_infoLabel.reset();
    m_infoView.reset();
}

void LUMAutoUpdate::InitializeSkinComponents(const skin::SkinManager* skin)
{
    if (skin == nullptr || !skin->IsLoaded() || skin->GetRoot() == nullptr)
        return;
    const auto* section = app::ChildByTag(*skin->GetRoot(), "AutoUpdateSkin", app::TagCase::ignored);
    if (section == nullptr)
        return;
    m_infoView = std::make_unique<juce::Component>("Update Info");
    setSize(section->getIntAttribute("progressWidth"), section->getIntAttribute("progressHeight"));
    m_infoView->setSize(section->getIntAttribute("infoWidth"), section->getIntAttribute("infoHeight"));

    for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
    {
        const auto name = widget->getStringAttribute("name");
        const controls::WidgetSkinReader in(skin, widget);
        juce::Component* built = nullptr;
        if (name == "infoLabel")
            built = (m_infoLabel = BuildInfoLabel(skin, widget)).get();
        else if (name == "infoButtonLabel")
            built = (m_infoButtonLabel = BuildInfoLabel(skin, widget)).get();
        else if (name == "infoNotes")
            built = (m_infoNotes = BuildNotes(in)).get();
        else if (name == "infoOkayButton")
        {
            m_okButton = BuildButton(skin, widget, "OK");
            m_okPositionX = in.Int("positionX");
            m_okCenterPositionX = in.Int("centerPositionX");
            built = m_okButton.get();
            if (m_okButton != nullptr)
                m_okButton->addListener(this);
        }
        else if (name == "infoCancelButton")
        {
            m_cancelButton = BuildButton(skin, widget, "Cancel");
            built = m_cancelButton.get();
            if (m_cancelButton != nullptr)
                m_cancelButton->addListener(this);
        }
        if (built != nullptr)
            m_infoView->addAndMakeVisible(built);
    }
}

int LUMAutoUpdate::ShowUpdatePrompt()
{
    if (online::IsNewer(m_props.Version(), m_version))
    {
        ShowTexts(m_props.releaseNotes, online::OfferHeadline(m_appId, m_props, m_version), online::kOfferInstruction,
                  m_okPositionX, true);
        const bool accepted = m_onShowPrompt ? m_onShowPrompt() : ShowInfoDialog();
        if (!accepted)
            return kDeclinedOrNotice;
        return m_props.compatibility && kInstallsOffersHere ? kAccepted : kInstallManually;
    }
    if (m_props.eol)
    {
        ShowTexts(m_props.eolNotes, online::EndOfLifeHeadline(m_props, m_appName), {}, m_okCenterPositionX, false);
        ShowInfoDialog();
        return kDeclinedOrNotice;
    }
    return kNothingShown;
}

void LUMAutoUpdate::ShowTexts(const juce::String& notes, const juce::String& headline, const juce::String& instruction,
                              int okX, bool cancelVisible)
{
    if (m_infoNotes != nullptr)
        m_infoNotes->setText(notes, false);
    if (m_infoLabel != nullptr)
        m_infoLabel->setText(headline, juce::dontSendNotification);
    if (m_infoButtonLabel != nullptr)
        m_infoButtonLabel->setText(instruction, juce::dontSendNotification);
    if (m_okButton != nullptr)
        m_okButton->setTopLeftPosition(okX, m_okButton->getY());
    if (m_cancelButton != nullptr)
        m_cancelButton->setVisible(cancelVisible);
}

bool LUMAutoUpdate::ShowInfoDialog()
{
    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = online::kUpdateTitle;
    options.dialogBackgroundColour = juce::Colour(0xffd3d3d3);
    if (m_infoView != nullptr)
        options.content.setNonOwned(m_infoView.get());
    else
        options.content.setOwned(new juce::Component());
    options.componentToCentreAround = getParentComponent();
    options.escapeKeyTriggersCloseButton = true;
    options.useNativeTitleBar = false;
    options.resizable = false;
    options.useBottomRightCornerResizer = false;
    auto* dialog = options.launchAsync();
    skin::UseSkinTitleBar(*dialog);
    return dialog->runModalLoop() == 1;
}

void LUMAutoUpdate::buttonClicked(juce::Button* button)
{
    if (button != nullptr && button == m_okButton.get())
        EndInfoDialog(1);
    else if (button != nullptr && button == m_cancelButton.get())
        EndInfoDialog(0);
}

void LUMAutoUpdate::EndInfoDialog(int result)
{
    if (m_infoView == nullptr)
        return;
    if (auto* dialog = m_infoView->findParentComponentOfClass<juce::DialogWindow>())
        dialog->exitModalState(result);
}

bool LUMAutoUpdate::IsShowingOnScreen() const
{
    return isShowing() || (m_infoView != nullptr && m_infoView->isShowing());
}
}
