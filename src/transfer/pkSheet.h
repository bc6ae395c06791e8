#pragma once
#include "controls/buttons/RectTextButton.h"
#include "transfer/SheetContext.h"
#include "transfer/SheetMarkup.h"
#include "transfer/ToolTrace.h"
#include <functional>
#include <memory>

namespace skin
{
class SkinManager;
}

namespace transfer
{
// A message card drawn over a dimmed transfer window: a heading, blocks of wrapped marked-up text and one or two
// buttons. Shown once (RunModal) over the context's host, then destroyed. Message thread only.
class pkSheet : public juce::Component, private juce::Button::Listener
{
public:
    struct Block
    {
        SheetBlockKind kind = SheetBlockKind::Paragraph;
        juce::uint32 colour = 0xffaaaaaa;
        std::vector<SheetLine> lines;
        juce::String text;
        bool action = false;
        int y = 0;
        int height = 0;
        // A field row's components (not owned), placed after its label.
        std::vector<juce::Component*> fields;
    };

    // The context outlives the sheet.
    explicit pkSheet(const SheetContext& sheets);
    ~pkSheet() override;

    void AddHeading(const juce::String& text);
    void AddParagraph(const juce::String& text, bool action);
    void AddAccentLine(const juce::String& text);
    void AddDetailLine(const juce::String& text);
    void AddBullet(const juce::String& text);
    // A label and a row of components, which the sheet shows and places; the caller keeps them alive.
    void AddFieldRow(const juce::String& label, const std::vector<juce::Component*>& fields);
    // The blocks of a title and a marked-up message, after any earlier blocks.
    void SetContent(const juce::String& title, const juce::String& message);
    // The primary button and, when its label is not empty, the secondary one, from the skin's "pkSheet" section.
    void SetButtons(const juce::String& primary, const juce::String& secondary);

    // Places the blocks, the card and the buttons.
    void Layout();
    // Results: 1 for the primary button or Return, 0 for the secondary one; Escape gives 0 with a secondary
    // button, else 1. Without a host window nothing is shown: RunModal answers 0; the context's script answers in
    // place of the player.
    int RunModal();

    const std::vector<Block>& GetBlocks() const { return m_blocks; }
    juce::Rectangle<int> GetCard() const { return m_card; }
    juce::Button* GetPrimaryButton() const { return m_primary.get(); }
    juce::Button* GetSecondaryButton() const { return m_secondary.get(); }

    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;

private:
    void buttonClicked(juce::Button* button) override;
    void AddBlock(SheetBlockKind kind, const juce::String& text, bool action);
    // Up and Down: the previous or next item of the first enabled drop-down; false when there is none.
    bool StepFirstDropdown(int step);
    void PlaceOnHost(juce::Component& host);
    juce::Font MakeFont(bool bold, float height) const;

    std::vector<Block> m_blocks;
    std::unique_ptr<RectTextButton> m_primary, m_secondary;
    juce::Typeface::Ptr m_regular, m_bold;
    juce::Rectangle<int> m_card;
    const SheetContext& m_sheets;
    ToolTrace m_trace;
};

// Creates a sheet button from the skin's "pkSheet" widget; null without the skin or the widget.
std::unique_ptr<RectTextButton> CreateSheetButton(const skin::SkinManager* skin, const juce::String& widgetName,
                                                  const juce::String& label);
// Moves the button so that its face lands at (x, y).
void PlaceButtonFace(juce::Component* button, int x, int y);

// The skin's regular or bold typeface at the height; the default font without it.
juce::Font SheetSkinFont(const skin::SkinManager* skin, bool bold, float height);

// A message with one button: a sheet over the context's transfer window, else the program's message box.
void ShowSheetMessage(const SheetContext& sheets, juce::MessageBoxIconType icon, const juce::String& title,
                      const juce::String& message, const juce::String& buttonLabel, juce::Component* associated);
// An OK/Cancel question; true for OK.
bool ShowSheetOkCancel(const SheetContext& sheets, juce::MessageBoxIconType icon, const juce::String& title,
                       const juce::String& message, const juce::String& okLabel, const juce::String& cancelLabel,
                       juce::Component* associated);
}
