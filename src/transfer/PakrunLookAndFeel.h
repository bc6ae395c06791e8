#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace skin
{
class SkinManager;
}

namespace transfer
{
// The transfer tool's look: its skin's typefaces and colours for the window's title bar, menus, tooltips,
// toggles, text fields and progress bar.
class PakrunLookAndFeel : public juce::LookAndFeel_V4
{
public:
    static constexpr float kFontScale = 1.172f;
    static constexpr int kMediumWeight = 1;

    explicit PakrunLookAndFeel(const skin::SkinManager* skin);

    // Reads the typefaces ("FontsSkin") and the colours of the menus, controls and title bar.
    void LoadSkin();

    // A design size times 1.172 kept to one decimal, in the medium typeface for weight 1, else the regular one.
    juce::Font GetScaledFont(int weight, float designSize) const;
    static float ScaledHeight(float designSize);

    juce::Typeface::Ptr getTypefaceForFont(const juce::Font& font) override;
    void drawProgressBar(juce::Graphics&, juce::ProgressBar&, int width, int height, double progress,
                         const juce::String& textToShow) override;
    void fillTextEditorBackground(juce::Graphics&, int width, int height, juce::TextEditor&) override;
    void drawTextEditorOutline(juce::Graphics&, int width, int height, juce::TextEditor&) override;
    void drawToggleButton(juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;
    void drawPopupMenuSectionHeader(juce::Graphics&, const juce::Rectangle<int>& area,
                                    const juce::String& sectionName) override;
    juce::Font getPopupMenuFont() override;
    juce::Rectangle<int> getTooltipBounds(const juce::String& tipText, juce::Point<int> screenPos,
                                          juce::Rectangle<int> parentArea) override;
    void drawTooltip(juce::Graphics&, const juce::String& text, int width, int height) override;
    void drawDocumentWindowTitleBar(juce::DocumentWindow&, juce::Graphics&, int w, int h, int titleSpaceX,
                                    int titleSpaceW, const juce::Image* icon, bool drawTitleTextOnLeft) override;

private:
    const skin::SkinManager* m_skin;
    juce::Typeface::Ptr m_regular, m_medium, m_bold;
    juce::Colour m_titleTop { 0xff2a2a2a }, m_titleBottom { 0xff1d1d1d }, m_titleText { 0xffd2d2d2 };
    juce::Colour m_fieldColour { 0xff0c0c0c }, m_fieldText { 0xffd2d2d2 };
    juce::Colour m_menuBackground { 0xff262626 }, m_menuText { 0xffd2d2d2 }, m_menuHighlight { 0xff3a3a3a };
    juce::Colour m_menuHeader { 0xff8c8c8c };
};
}
