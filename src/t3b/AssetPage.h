#pragma once
#include "t3b/AssetRules.h"
#include "t3b/Colours.h"
#include "t3b/Buttons.h"
#include "t3b/RemoteArt.h"
#include "t3b/TextBlock.h"
#include "t3k/AsyncScope.h"
#include "t3k/Client.h"
#include <memory>
#include <vector>

namespace t3b
{
// The page of one tone: its cover beside a header (title, makes, badges, favourite, share and view pills,
// creator, age, counts, licence), its tags as chips, the description with its links, and the panel of its
// models. Its owner gives it a width and fills it; it sets its own height. The content column runs from
// x 262 to 1022. Message thread only.
class AssetPage : public juce::Component, private juce::Timer
{
public:
    class DescriptionBox;
    class TagChip;
    class ModelsPanel;
    class ModelRow;

    AssetPage();
    ~AssetPage() override;

    // A tag chip was clicked: the trimmed tag. The owner may close the page from inside the call.
    std::function<void(const juce::String&)> onSearchTag;
    std::function<void(const t3k::Model&)> onAudition;
    std::function<void(const juce::Array<t3k::Model>&)> onInstall;
    // The page's height or the models panel's content changed.
    std::function<void()> onLayoutChanged;
    // A passing notice shows under the pills ("Link copied"), for the screen reader to say.
    std::function<void(const juce::String&)> onNotice;
    // What the favourite pill asks and the links open with; without a client a favourite click is undone at once.
    t3k::Client* client = nullptr;
    app::Launcher* launcher = nullptr;

    // Where the cover and the creator's avatar come from; the loader outlives the page.
    void SetImageLoader(ui::ImageLoader* loader);
    void SetTone(const t3k::Tone& tone);
    // Places every child and sets the page's height.
    void Layout();

    const t3k::Tone& GetTone() const { return m_tone; }
    ModelsPanel& GetModelsPanel() { return *m_modelsPanel; }
    DescriptionBox& GetDescriptionBox() { return *m_descriptionBox; }
    const std::vector<std::unique_ptr<TagChip>>& GetTagChips() const { return m_tagChips; }
    PillButton& GetFavoriteButton() { return m_favoriteButton; }
    PillButton& GetShareButton() { return m_shareButton; }
    PillButton& GetViewButton() { return m_viewButton; }
    TextButton& GetShowMoreButton() { return m_showMoreButton; }
    RemoteArt& GetCover() { return m_cover; }
    bool IsFavoriteBusy() const { return m_favoriteBusy; }
    bool ShowsLinkCopied() const { return juce::Time::currentTimeMillis() < m_linkCopiedUntil; }
    juce::Rectangle<int> GetCreatorArea() const { return m_creatorArea; }

    void mouseMove(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;

private:
    void timerCallback() override;
    int LayoutHeader(int x, int y, int width, bool apply);
    void ToggleFavorite();
    void CopyLink();
    void UpdateFavoriteButton();
    void ToggleShowMore();

    t3k::Tone m_tone;
    RemoteArt m_cover;
    TextBlock m_titleLayout;
    TextBlock m_makesLayout;
    RemoteArt m_avatar;
    TextBlock m_creatorLayout;
    PillButton m_favoriteButton { {}, 0, Icon::Star };
    PillButton m_shareButton { {}, 0, Icon::Share };
    PillButton m_viewButton { {}, 0, Icon::ExternalLink };
    bool m_favoriteBusy = false;
    juce::int64 m_linkCopiedUntil = 0;
    juce::Rectangle<int> m_titleArea;
    int m_titleRuleY = 0;
    juce::Rectangle<int> m_makesLabelArea;
    juce::Rectangle<int> m_makesArea;
    int m_badgesY = 0;
    juce::Rectangle<int> m_creatorArea;
    juce::Rectangle<int> m_ageArea;
    int m_statsY = 0;
    int m_licenseY = 0;
    int m_headerX = 0;
    int m_tagsRuleY = -1;
    int m_descriptionHeadingY = -1;
    int m_modelsRuleY = -1;
    bool m_creatorHovered = false;
    std::vector<std::unique_ptr<TagChip>> m_tagChips;
    std::unique_ptr<DescriptionBox> m_descriptionBox;
    TextButton m_showMoreButton { "SHOW MORE", colours::accent, colours::accentHover, 15.0f };
    std::unique_ptr<ModelsPanel> m_modelsPanel;
    // Last: the favourite reply does nothing once the page is gone.
    t3k::AsyncScope m_asyncScope;
};

// The description, whose addresses open on a click, and under it one row per link of the tone.
class AssetPage::DescriptionBox : public juce::Component, public juce::TooltipClient
{
public:
    struct LinkRow
    {
        Icon icon = Icon::Link;
        juce::String label;
        juce::String url;
        TextBlock layout;
    };

    TextBlock text;
    std::vector<LinkRow> rows;
    bool expanded = false;
    int hoverLink = -1;
    int hoverRow = -1;
    app::Launcher* launcher = nullptr;

    int TextHeight() const { return text.Height(); }
    int RowsTop() const { return TextHeight() > 0 ? TextHeight() + 16 : 0; }
    int ContentHeight() const { return rows.empty() ? TextHeight() : RowsTop() + 26 * (int) rows.size(); }
    bool HasContent() const { return TextHeight() > 0 || !rows.empty(); }
    // What the box shows at its height: the description's lines, then the link rows.
    juce::StringArray ShownLines() const;
    void UpdateHover(juce::Point<float> p);

    void mouseMove(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void paint(juce::Graphics& g) override;
    juce::String getTooltip() override;
};

// One tag; a click searches for it.
class AssetPage::TagChip : public juce::Button
{
public:
    explicit TagChip(const TagChipText& tag);

    const juce::String& Shown() const { return m_shown; }
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    juce::String m_shown;
    TextBlock m_normalLayout;
    TextBlock m_hoverLayout;
};
}
