#pragma once
#include "t3b/AssetPage.h"
#include "t3b/Colours.h"

namespace t3b
{
// The tone's models: a heading, then a box with a toolbar (select all, expand all, install selected) and one
// row per model; or one message in place of the box (loading, failed, none).
class AssetPage::ModelsPanel : public juce::Component
{
public:
    class Box;
    class Toolbar;

    explicit ModelsPanel(AssetPage& page);
    ~ModelsPanel() override;

    void SetModels(const juce::Array<t3k::Model>& models);
    void SetMessage(const juce::String& text);
    void UpdateSelection();
    // Places box, toolbar and rows for width; returns the panel's height.
    int Layout(int width);

    int NaturalWidth() const { return m_naturalWidth; }
    const juce::String& GetMessage() const { return m_message; }
    int RowCount() const { return (int) m_rows.size(); }
    ModelRow& RowAt(int index) { return *m_rows[(size_t) index]; }
    juce::String HeadingText() const;
    Box& GetBox() { return *m_box; }
    Toolbar& GetToolbar() { return *m_toolbar; }
    CheckBox& GetSelectAllBox() { return m_selectAllBox; }
    TextButton& GetSelectAllLabel() { return m_selectAllLabel; }
    PillButton& GetExpandButton() { return m_expandButton; }
    PillButton& GetInstallButton() { return m_installButton; }

    void paint(juce::Graphics& g) override;

private:
    void ClearRows();
    void ApplySelectAll();
    void ExpandOrCollapseAll();
    void InstallSelected();
    void Relayout();

    AssetPage& m_page;
    std::unique_ptr<Box> m_box;
    std::unique_ptr<Toolbar> m_toolbar;
    CheckBox m_selectAllBox { "Select all" };
    TextButton m_selectAllLabel { "Select all", colours::textSecondary, colours::textPrimary, 15.0f };
    PillButton m_expandButton { "Expand all", 0, Icon::None };
    PillButton m_installButton { "Install selected", 2, Icon::Chip };
    std::vector<std::unique_ptr<ModelRow>> m_rows;
    juce::String m_message;
    int m_naturalWidth = 760;
};

class AssetPage::ModelsPanel::Box : public juce::Component
{
public:
    void paint(juce::Graphics& g) override;
    void paintOverChildren(juce::Graphics& g) override;
};

// Pinned to the top of the visible area by the owner while the box scrolls past.
class AssetPage::ModelsPanel::Toolbar : public juce::Component
{
public:
    bool stuck = false;
    void paint(juce::Graphics& g) override;
};

// One model: a tick box, its name with a chevron that expands the row to its training details, Audition and
// Install.
class AssetPage::ModelRow : public juce::Component
{
public:
    class NameBox;

    explicit ModelRow(const t3k::Model& model);
    ~ModelRow() override;

    std::function<void()> onSelectionChanged;
    std::function<void()> onExpandedChanged;
    std::function<void()> onAudition;
    std::function<void()> onInstall;

    const t3k::Model model;
    bool expanded = false;
    bool isLast = false;
    app::Launcher* launcher = nullptr;

    CheckBox& GetSelectBox() { return m_selectBox; }
    NameBox& GetNameBox() { return *m_nameBox; }
    PillButton& GetAuditionButton() { return m_auditionButton; }
    PillButton& GetInstallButton() { return m_installButton; }
    // Where the last paint drew "Logs"; empty when it drew none.
    juce::Rectangle<int> GetLogsLinkArea() const { return m_logsLinkArea; }
    // The width the row wants to show its name whole.
    int WantedWidth() const;

    void mouseMove(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    struct HoverWatcher : juce::MouseListener
    {
        explicit HoverWatcher(ModelRow& watched) : row(watched) {}
        void mouseEnter(const juce::MouseEvent&) override { row.repaint(); }
        void mouseExit(const juce::MouseEvent&) override { row.repaint(); }
        ModelRow& row;
    };

    int DrawEsrPill(juce::Graphics& g, int x, const juce::String& label, double value);

    CheckBox m_selectBox;
    std::unique_ptr<NameBox> m_nameBox;
    PillButton m_auditionButton { "Audition", 0, Icon::Headphones };
    PillButton m_installButton { "Install", 1, Icon::Chip };
    HoverWatcher m_hoverWatcher { *this };
    juce::Rectangle<int> m_logsLinkArea;
};

class AssetPage::ModelRow::NameBox : public juce::Button
{
public:
    explicit NameBox(ModelRow& row);

    TextBlock nameLayout;
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    ModelRow& m_row;
};
}
