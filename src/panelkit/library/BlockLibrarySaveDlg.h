#pragma once
#include "panelkit/library/LibraryNameAnswer.h"
#include "controls/LUMLabelComponent.h"
#include "controls/PanelProps.h"
#include "controls/buttons/LUMCheckBox.h"
#include "controls/buttons/LUMDrawableButton.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "skin/LUMResizableComponent.h"
#include "skin/SkinManager.h"

// The modal-in-effect dialog that names a library entry to save or rename. It covers its parent with a
// half-transparent fill; the listener reads its mode, key, name and channel choice and hides it.
class BlockLibrarySaveDlg : public juce::Component,
                            public juce::Button::Listener,
                            public juce::ChangeListener,
                            public skin::LUMResizableComponent,
                            private juce::FocusChangeListener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void LibraryNameAccepted() = 0;
        virtual void LibraryNameCancelled() = 0;
    };

    static constexpr int kMaxNameLength = 31;

    BlockLibrarySaveDlg(const skin::SkinManager* skin, const effects::BlockLibraryManager* library,
                        juce::Rectangle<int> panel, juce::Rectangle<int> inner, int titleHeight);
    ~BlockLibrarySaveDlg() override;

    virtual void InitializeSkinComponents();
    void Show(Listener* listener, juce::uint32 mode, const juce::Uuid& key, const juce::String& name);
    // Selects the whole name again and gives the edit box the focus (after a refused name).
    void SelectNameText();
    // Hides the dialog and forgets its mode.
    void Close();

    juce::uint32 GetMode() const { return m_libraryDialogMode; }
    const juce::Uuid& GetEntryKey() const { return m_libraryEntryKey; }
    juce::String GetName() const;
    bool HasChannelChoice() const;
    bool IsCurrentChannelOnly() const;
    juce::String GetTitleText() const { return m_title != nullptr ? m_title->getText() : juce::String(); }
    juce::TextEditor* GetEditBox() const { return m_editBox.get(); }
    LUMCheckBox* GetEntireBlockBox() const { return m_entireBlock.get(); }
    LUMCheckBox* GetCurrentChannelBox() const { return m_currentChannel.get(); }
    LUMPaintedButton* GetSaveButton() const { return m_saveButton.get(); }
    LUMPaintedButton* GetCancelButton() const { return m_cancelButton.get(); }

    void buttonClicked(juce::Button* button) override;
    void changeListenerCallback(juce::ChangeBroadcaster*) override {}
    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;

private:
    // While the dialog covers its window, the keys stay in it: focus that moves to a component of the window behind
    // it (a menu restoring the focus it found when it opened) comes back to the name.
    void globalFocusChanged(juce::Component* focused) override;
    void Accept();
    void Cancel();
    juce::Point<int> Origin() const { return m_panel.getPosition(); }
    void Place(juce::Component& component) const;

    const skin::SkinManager* m_skin;
    const effects::BlockLibraryManager* m_library;
    juce::Rectangle<int> m_panel, m_inner;
    int m_titleHeight;
    Listener* m_libraryDialogListener = nullptr;
    juce::uint32 m_libraryDialogMode = 0;
    juce::Uuid m_libraryEntryKey = juce::Uuid::null();
    std::unique_ptr<LUMLabelComponent> m_title;
    std::unique_ptr<LUMDrawableButton> m_closeButton;
    std::unique_ptr<LUMLabelComponent> m_description;
    std::unique_ptr<juce::TextEditor> m_editBox;
    std::unique_ptr<LUMLabelComponent> m_channelImage, m_blockImage;
    std::unique_ptr<LUMCheckBox> m_entireBlock, m_currentChannel;
    controls::SlotPanelProps m_saveShadow, m_cancelShadow;
    std::unique_ptr<LUMPaintedButton> m_saveButton, m_cancelButton;
};

namespace panelkit::library
{
// The dialog for a window of the given size, its panel placed by the skin section's "panelBounds",
// "innerBounds" and "titleHeight" (centred defaults when absent), its widgets built; hidden.
std::unique_ptr<BlockLibrarySaveDlg> CreateBlockLibrarySaveDlg(const skin::SkinManager* skin,
                                                               const effects::BlockLibraryManager* library,
                                                               juce::Rectangle<int> window);
}
