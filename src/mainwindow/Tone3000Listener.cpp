/*
 * Connects the view's install and audition requests to an installer and shows that installer's
 * questions, alerts and progress to the player. Both requests go through the same start call; when
 * it refuses, the player gets a question or a message instead. The installer calls back into this
 * object for its dialogs, so it is created after the picker and dialogs and destroyed before them.
 */
#include "mainwindow/Tone3000Listener.h"
#include "app/UiPrompts.h"
#include "app/TraceLine.h"
#include "paramctrl/nam/NamGearTypes.h"

namespace mainwindow
{
namespace
{
constexpr int kViewWidth = 1280;
constexpr int kViewHeight = 932;
}

juce::String NoNamDeviceQuestion(const juce::StringArray& names)
{
    // One name is quoted; any other count is given as a number, so three names read "the 3
    // models".
    if (names.size() == 1)
        return "No connected device supports NAM models, so \"" + names[0]
               + "\" can't be installed.\n\nSave the model to a file instead?";
    return "No connected device supports NAM models, so the " + juce::String(names.size())
           + " models can't be installed.\n\nSave the models to files instead?";
}

Tone3000Listener::Tone3000Listener(Tone3000View& view, const Links& links)
    : m_view(view), m_device(links.device), m_prompts(*links.prompts)
{
    jassert(links.prompts != nullptr);
    m_picker = std::make_unique<PickerWindow>(kViewWidth, kViewHeight, "PickerWindow", links.skin, m_prompts);
    m_picker->SetDismissOnOutsideClick(false);
    m_picker->SetConfiguration(links.settings);
    if (links.clock != nullptr)
        m_picker->SetClock(*links.clock);
    m_picker->setBounds(0, 0, kViewWidth, kViewHeight);
    // Added without being made visible, so the picker stays hidden until a slot has to be chosen.
    m_view.addChildComponent(*m_picker);
    m_picker->addComponentListener(this);
    paramctrl::ReadNamPickerIcons(links.skin, m_icons);
    m_slotChoice = std::make_unique<naminstallui::PickerSlotChoice>(*m_picker, &m_icons);
    m_dialogs = std::make_unique<naminstallui::NamInstallerDialogs>(m_view, m_prompts);
    LUM_NAM::NamInstallerUi& ui = *this;
    // The callback is copied into the lambda because links is only a reference that may not
    // outlive the constructor.
    auto loaded = [this, loaded = links.onScratchPadLoaded] {
        Announce("scratch pad loaded");
        if (loaded)
            loaded();
    };
    m_installer = std::make_unique<LUM_NAM::NamModelInstaller>(m_device, m_slotChoice.get(), ui, std::move(loaded));
    // Registered last, so no request from the view can arrive before m_installer exists.
    m_view.listener = this;
}

Tone3000Listener::~Tone3000Listener()
{
    // Another listener may have taken the place since; only this object's own registration is
    // cleared.
    if (m_view.listener == this)
        m_view.listener = nullptr;
    // Goes first because it holds pointers to the slot choice and to this object's dialog methods.
    m_installer.reset();
    m_picker->removeComponentListener(this);
    m_view.removeChildComponent(m_picker.get());
}

void Tone3000Listener::OnViewClosed(Tone3000View&)
{
    m_installer->StopWorker();
}

bool Tone3000Listener::OnInstallModels(Tone3000View& view, const juce::StringArray& names,
                                       const juce::Array<juce::MemoryBlock>& data)
{
    // The last argument separates the two uses: false installs, true auditions.
    if (m_installer->Start(names, std::vector<juce::MemoryBlock>(data.begin(), data.end()), false))
        return true;
    Announce("question Install NAM Model: " + NoNamDeviceQuestion(names));
    // Declined: the view saves the models as files.
    return !m_prompts.AskOkCancel(app::UiPrompts::Icon::Info, "Install NAM Model", NoNamDeviceQuestion(names),
                                  "Save to File", "Cancel", &view);
}

void Tone3000Listener::OnAuditionModel(Tone3000View& view, const juce::String& name, const juce::MemoryBlock& data)
{
    if (m_installer->Start(juce::StringArray(name), { data }, true))
        return;
    m_prompts.ShowMessage(app::UiPrompts::Icon::Info, "Audition NAM Model",
                          "No connected device can audition NAM models, so \"" + name + "\" can't be auditioned.",
                          &view);
}

void Tone3000Listener::ShowAlert(bool warning, const juce::String& title, const juce::String& message)
{
    Announce("alert " + title + ": " + message);
    m_dialogs->ShowAlert(warning, title, message);
}

bool Tone3000Listener::AskOkCancel(const juce::String& title, const juce::String& message)
{
    Announce("question " + title + ": " + message);
    const bool ok = m_dialogs->AskOkCancel(title, message);
    Announce(ok ? "answered OK" : "answered Cancel");
    return ok;
}

void Tone3000Listener::ShowProgress(const juce::String& text)
{
    // An empty text still reaches the dialogs but leaves no line in the trace.
    if (text.isNotEmpty())
        Announce("progress " + text);
    m_dialogs->ShowProgress(text);
}

void Tone3000Listener::SetProgress(double progress)
{
    m_dialogs->SetProgress(progress);
}

void Tone3000Listener::componentVisibilityChanged(juce::Component& component)
{
    Announce(component.isVisible() ? "slot choice shown" : "slot choice closed");
}

void Tone3000Listener::Announce(const juce::String& line) const
{
    // Line breaks become spaces so that each announcement stays on one line; the blank line in the
    // install question turns into two spaces.
    app::AnnounceTrace("TONE3000", line.replace("\n", " "));
}
}
