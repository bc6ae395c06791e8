/*
 * Shows one tone as a page, from cover and title down to the models panel. SetTone copies the
 * tone, rebuilds the tag chips and description, and calls Layout, which stacks the parts from top
 * to bottom and finally sets the page's own height. Layout stores the places of painted items in
 * members that paint only reads, so a change of content has to pass through Layout before it is
 * drawn. Marking a favourite changes the copied tone at once and is undone if the request fails.
 */
#include "t3b/AssetPage.h"
#include "t3b/Colours.h"
#include "appui/ClipboardText.h"
#include "t3b/AssetPageModels.h"
#include "t3b/Badges.h"

namespace t3b
{
namespace
{
// Kept in one place because paint both measures and draws with this font, and the two must agree.
juce::Font SmallFont()
{
    return UiFont(Plain, 13.0f);
}
}

// Wires up the children that stay for the life of the page. What depends on the tone is filled in
// by SetTone.
AssetPage::AssetPage()
{
    setComponentID("t3k.tone");
    m_cover.kind = RemoteArt::Cover;
    m_cover.cornerRadius = 6.0f;
    m_avatar.kind = RemoteArt::Avatar;
    m_avatar.circular = true;
    addAndMakeVisible(m_cover);
    addAndMakeVisible(m_avatar);

    for (auto* pill : { &m_favoriteButton, &m_shareButton, &m_viewButton })
    {
        pill->fontHeight = 15.0f;
        pill->sideMargin = 0;
        pill->cornerRadius = 7.0f;
        pill->iconSize = 18;
        addAndMakeVisible(*pill);
    }
    m_avatar.setComponentID("t3k.tone.avatar");
    m_favoriteButton.setComponentID("t3k.tone.favorite");
    m_shareButton.setComponentID("t3k.tone.share");
    m_viewButton.setComponentID("t3k.tone.view");
    m_favoriteButton.onClick = [this] { ToggleFavorite(); };
    m_shareButton.setTitle("Share");
    m_shareButton.setTooltip("Copy link");
    m_shareButton.contentColour = juce::Colour(0xFFCFCFCF);
    m_shareButton.onClick = [this] { CopyLink(); };
    m_viewButton.setTitle("View on TONE3000");
    m_viewButton.setTooltip("View on TONE3000");
    m_viewButton.contentColour = juce::Colour(0xFFCFCFCF);
    // The link is read from m_tone at the click, so a later SetTone needs no new callback.
    m_viewButton.onClick = [this] { OpenLink(launcher, m_tone.url); };
    UpdateFavoriteButton();

    m_descriptionBox = std::make_unique<DescriptionBox>();
    m_descriptionBox->setComponentID("t3k.description");
    m_showMoreButton.setComponentID("t3k.showMore");
    addAndMakeVisible(*m_descriptionBox);
    m_showMoreButton.fontStyle = Bold;
    m_showMoreButton.onClick = [this] { ToggleShowMore(); };
    // Added hidden; Layout shows it only for a description longer than the collapsed height.
    addChildComponent(m_showMoreButton);

    // The panel keeps working with this page through the reference, which is why the destructor
    // removes it by hand.
    m_modelsPanel = std::make_unique<ModelsPanel>(*this);
    addAndMakeVisible(*m_modelsPanel);
}

// The order matters: the timer and the scope around pending callbacks go first, then the children
// whose callbacks or references lead back to this page, while its other members still exist.
AssetPage::~AssetPage()
{
    stopTimer();
    m_asyncScope.reset();
    m_modelsPanel.reset();
    m_descriptionBox.reset();
    m_tagChips.clear();
}

void AssetPage::SetImageLoader(ui::ImageLoader* loader)
{
    m_cover.SetLoader(loader);
    m_avatar.SetLoader(loader);
}

// The launcher has to be set before this call, because the description box receives it here.
void AssetPage::SetTone(const t3k::Tone& tone)
{
    m_tone = tone;
    m_cover.SetUrl(m_tone.images.isEmpty() ? juce::String() : m_tone.images[0]);
    m_avatar.SetUrl(m_tone.user.avatar_url);

    m_tagChips.clear();
    for (const auto& tag : DistinctTags(m_tone.tags))
    {
        auto chip = std::make_unique<TagChip>(tag);
        // Numbered by the chips already stored, so the first one is "t3k.tag.0".
        chip->setComponentID("t3k.tag." + juce::String(static_cast<int>(m_tagChips.size())));
        // The name is copied into the callback, because the loop variable is gone by the time of a
        // click.
        chip->onClick = [this, name = tag.tag] {
            // The owner may close the page from inside the call: nothing of the page is touched after it.
            if (onSearchTag)
                onSearchTag(name);
        };
        addAndMakeVisible(*chip);
        m_tagChips.push_back(std::move(chip));
    }

    auto& box = *m_descriptionBox;
    box.launcher = launcher;
    TextBlock::Options textOptions;
    textOptions.font = UiFont(Plain, 15.0f);
    textOptions.colour = colours::textSecondary;
    textOptions.maxWidth = 760.0f;
    textOptions.lineHeight = 24.0f;
    textOptions.detectLinks = true;
    // The text is laid out once per tone for the fixed 760 px column; Layout then only asks the
    // box for its height.
    box.text.Layout(m_tone.description, textOptions);
    box.rows.clear();
    const auto addRow = [&box](Icon icon, const juce::String& label, const juce::String& url) {
        DescriptionBox::LinkRow row;
        row.icon = icon;
        row.label = label;
        row.url = url;
        TextBlock::Options options;
        options.font = UiFont(Plain, 15.0f);
        options.colour = colours::accent;
        options.maxWidth = 732.0f;
        options.lineHeight = 26.0f;
        options.singleLine = true;
        row.layout.Layout(label, options);
        box.rows.push_back(std::move(row));
    };
    // Blank links are skipped. The trimmed address serves as both the label and the target.
    for (const auto& link : m_tone.links)
        if (link.trim().isNotEmpty())
            addRow(Icon::Link, link.trim(), link.trim());
    // Only a text value makes a row; a missing field or one of another type is passed over.
    const auto demo = FirstValue(m_tone.raw, { "video_url", "youtube_url", "video" });
    if (demo.isString())
        addRow(Icon::Video, "Watch the demo on YouTube", demo.toString());
    // A new tone starts collapsed. The hover indices are cleared because they pointed into the
    // links and rows just replaced.
    box.expanded = false;
    box.hoverLink = box.hoverRow = -1;
    m_showMoreButton.setButtonText("SHOW MORE");
    m_showMoreButton.setTitle("SHOW MORE");

    // This has to come before Layout, which counts the header's buttons by whether this one is
    // visible.
    m_viewButton.setVisible(m_tone.url.isNotEmpty());
    UpdateFavoriteButton();
    Layout();
}

// Returns the header's height from y down. With apply false no positions are stored, but the text
// layouts are still redone for the given width, so the applying call must be the last one before
// painting.
int AssetPage::LayoutHeader(int x, int y, int width, bool apply)
{
    const int pills = m_viewButton.isVisible() ? 3 : 2;
    // Each button takes 32 px and a gap of 8, without a gap after the last: three need 112 px, two
    // need 72.
    const int pillsWidth = 40 * pills - 8;

    TextBlock::Options title;
    title.font = UiFont(Plain, 22.0f);
    title.colour = juce::Colour(0xFFF4F4F4);
    title.maxWidth = (float) width;
    title.lineHeight = 28.0f;
    m_titleLayout.Layout(m_tone.title, title);
    const int titleH = m_titleLayout.Height();
    if (apply)
    {
        m_titleArea = { x, y, width, titleH };
        m_titleRuleY = y + titleH + 6;
    }
    const int next = y + titleH + 6;

    juce::StringArray makes;
    // Spaces inside a name become no-break spaces, so that lines are broken between makes and not
    // within one. Blank names are dropped.
    for (const auto& make : m_tone.makes)
        if (const auto name = make.name.trim(); name.isNotEmpty())
            makes.add(name.replace(" ", juce::String::charToString((juce::juce_wchar) 0xA0)));
    const auto makesText = makes.joinIntoString(", ");
    // Leaves 12 px before the buttons: a header 400 wide with three of them gives 400 - 112 - 12 =
    // 276. A header that is too narrow still gets a width of 1 rather than zero or less.
    int makesWidth = width - pillsWidth - 12;
    if (makesWidth < 2)
        makesWidth = 1;
    TextBlock::Options makesOptions;
    makesOptions.font = UiFont(Plain, 15.0f);
    makesOptions.colour = juce::Colour(0xFFF0F0F0);
    makesOptions.maxWidth = (float) makesWidth;
    makesOptions.lineHeight = 20.0f;
    m_makesLayout.Layout(makesText, makesOptions);

    const int top = next + 13;
    if (apply)
    {
        // The row ends at the header's right edge. With only two buttons the view button is
        // hidden, so its place beyond that edge doesn't show.
        m_favoriteButton.setBounds(x + width - pillsWidth, top, 32, 32);
        m_shareButton.setBounds(x + width - pillsWidth + 40, top, 32, 32);
        m_viewButton.setBounds(x + width - pillsWidth + 80, top, 32, 32);
        // Cleared first because paint takes an empty area to mean that the tone has no makes.
        m_makesLabelArea = {};
        m_makesArea = {};
    }
    // Without makes the badges sit 12 px below the buttons, since next + 57 is top + 44 and the
    // buttons end at top + 32.
    int badges = next + 57;
    if (makesText.isNotEmpty())
    {
        const int makesH = m_makesLayout.Height();
        if (apply)
        {
            m_makesLabelArea = { x, top, makesWidth, 16 };
            m_makesArea = { x, next + 31, makesWidth, makesH };
        }
        // The makes start 18 px below top, so 30 covers that and a gap of 12: one line of 20 px
        // puts the badges at top + 50. Very low text counts as 14.
        badges = top + (makesH >= 15 ? makesH : 14) + 30;
    }
    if (apply)
        m_badgesY = badges;

    TextBlock::Options creator;
    creator.font = UiFont(Plain, 16.0f);
    creator.colour = colours::textPrimary;
    // Raising the width to 104 first keeps the result at 1 or more; a header 500 wide leaves 397
    // for the name.
    creator.maxWidth = (float) (juce::jmax(width, 104) - 103);
    creator.lineHeight = 34.0f;
    creator.singleLine = true;
    m_creatorLayout.Layout(m_tone.user.display_name.isNotEmpty() ? m_tone.user.display_name : m_tone.user.username,
                           creator);
    if (apply)
    {
        const int row = badges + 36;
        m_avatar.setBounds(x, row, 34, 34);
        // The area is only as wide as the name, so hovering, underline and click don't react to
        // the empty space after it. The cap is the width the name was laid out for.
        const int nameW = juce::jmin((int) std::ceil(m_creatorLayout.Width()), juce::jmax(width, 104) - 103);
        m_creatorArea = { x + 43, row, nameW, 34 };
        // The age starts 7 px after the name, which itself begins 43 px in to clear the avatar.
        m_ageArea = { x + nameW + 50, row, 80, 34 };
        m_statsY = badges + 82;
        m_licenseY = badges + 104;
    }
    // The licence line begins at badges + 104 and is 18 px high, so the header ends at badges +
    // 122.
    return badges + 122 - y;
}

void AssetPage::Layout()
{
    // A larger cover narrows the header, which may then wrap and grow taller. CoverSide therefore
    // gets a function that measures the header for a trial side without storing anything.
    const int side = CoverSide([this](int s) { return LayoutHeader(0, 0, 738 - s, false); });
    // The header keeps 22 px from the cover and shares the right edge of the 760 px column: a side
    // of 200 puts it at 484 with a width of 538, ending at 1022.
    m_headerX = side + 284;
    const int headerHeight = LayoutHeader(m_headerX, 16, 738 - side, true);
    m_cover.setBounds(262, 16, side, side);
    // This is still a height without the 16 px top margin. The offsets in the tags branch include
    // that margin, and the other branch adds it, so next is a true y after both.
    int next = juce::jmax(headerHeight, side);

    if (!m_tagChips.empty())
    {
        m_tagsRuleY = next + 36;
        int y = next + 51;
        int x = 262;
        for (auto& chip : m_tagChips)
        {
            const int w = chip->getWidth();
            // A chip moves to the next line if it would pass 1022: 100 px at x 930 would end at
            // 1030 and wraps, at 922 it stays. The test on x keeps a chip wider than the column
            // from leaving an empty line before it.
            if (x >= 263 && x + w >= 1023)
            {
                y += 26;
                x = 262;
            }
            chip->setTopLeftPosition(x, y);
            x += w + 4;
        }
        next = y + 22;
    }
    else
    {
        // A negative y tells paint to leave the line out; the description heading below works the
        // same way.
        m_tagsRuleY = -1;
        next += 16;
    }

    m_descriptionHeadingY = -1;
    m_showMoreButton.setVisible(false);
    auto& box = *m_descriptionBox;
    box.setVisible(box.HasContent());
    if (box.HasContent())
    {
        m_descriptionHeadingY = next + 24;
        const int y = next + 52;
        const int full = box.ContentHeight();
        const int height = ShownDescriptionHeight(full, box.expanded);
        box.setBounds(262, y, 760, height);
        next = y + height;
        // The full height is tested, not the shown one, so the button remains after expanding and
        // can collapse the text again. The 34 px are its height of 22 and the gap of 12.
        if (full > kCollapsedDescription)
        {
            m_showMoreButton.setBounds(262, next + 12, m_showMoreButton.GetIdealWidth(), 22);
            m_showMoreButton.setVisible(true);
            next += 34;
        }
    }

    m_modelsRuleY = next + 24;
    // The panel is centred in the column: a width of 600 puts it at 80 + 262 = 342.
    const int w = m_modelsPanel->NaturalWidth();
    const int ph = m_modelsPanel->Layout(w);
    m_modelsPanel->setBounds((760 - w) / 2 + 262, next + 47, w, ph);

    // The page sets its own height and ends 24 px below the panel, which starts at next + 47. A
    // page that has no width yet gets 1280.
    setBounds(getX(), getY(), getWidth() > 0 ? getWidth() : 1280, next + ph + 71);
    // Needed because setBounds causes no repaint when the size stays the same, even if the content
    // has changed.
    repaint();
}

// Paints only what isn't a child component, at the places Layout stored. The age text is worked
// out afresh on each call, so it moves on with the clock.
void AssetPage::paint(juce::Graphics& g)
{
    const auto now = juce::Time::currentTimeMillis();
    const auto age = AgeText(m_tone.published_at, now);
    const auto date = DateText(m_tone.published_at);
    const auto small = SmallFont();

    m_titleLayout.Draw(g, m_titleArea.getPosition().toFloat());
    g.setColour(juce::Colour(0xFF3A3A3A));
    g.fillRect(m_headerX, m_titleRuleY, 1022 - m_headerX, 1);

    if (!m_makesArea.isEmpty())
    {
        g.setFont(small);
        g.setColour(juce::Colour(0xFFA8A8A8));
        g.drawText("Makes/Models", m_makesLabelArea, juce::Justification::centredLeft, true);
        m_makesLayout.Draw(g, m_makesArea.getPosition().toFloat());
    }

    const float badgesCentre = (float) m_badgesY + 11.0f;
    // The gear badge reports its width, and the format badge follows 8 px after it.
    const int gearWidth = DrawGearBadge(g, m_headerX, m_tone.gear, 22, badgesCentre, 13.0f);
    DrawFormatBadge(g, m_headerX + gearWidth + 8, m_tone.format, 22, badgesCentre, 13.0f);

    m_creatorLayout.Draw(g, m_creatorArea.getPosition().toFloat());
    if (m_creatorHovered)
    {
        g.setColour(colours::textPrimary);
        // The underline lies 17 + 9 = 26 px down the 34 px row, inside the area that the mouse
        // handlers repaint.
        g.fillRect(m_creatorArea.getX(), m_creatorArea.getY() + m_creatorArea.getHeight() / 2 + 9,
                   m_creatorArea.getWidth(), 1);
    }
    g.setFont(small);
    if (age.isNotEmpty())
    {
        g.setColour(colours::textMuted);
        g.drawText("(" + age + ")", m_ageArea, juce::Justification::centredLeft, true);
    }

    const int x = m_headerX;
    DrawIcon(g, Icon::Download, { (float) x, (float) m_statsY + 2.0f, 14.0f, 14.0f }, colours::textSecondary);
    // The separator is measured with the text, so the star begins right behind it.
    const auto downloads = DownloadsText(m_tone.downloads_count) + Separator();
    const int downloadsWidth = TextWidth(small, downloads);
    g.setColour(colours::textSecondary);
    g.drawText(downloads, x + 16, m_statsY, downloadsWidth + 1, 18, juce::Justification::centredLeft, true);
    const int x2 = x + 16 + downloadsWidth;
    DrawIcon(g, Icon::Star, { (float) x2, (float) m_statsY + 2.0f, 14.0f, 14.0f }, colours::textSecondary);
    g.setColour(colours::textSecondary);
    // The text starts at x2 + 16, so a width of 1006 - x2 ends it at 1022, the column's right
    // edge.
    g.drawText(FavoritesText(m_tone.favorites_count, CapturesText(m_tone.raw)), x2 + 16, m_statsY, 1006 - x2, 18,
               juce::Justification::centredLeft, true);
    g.drawText(LicenceLine(m_tone.license, date), m_headerX, m_licenseY, 1022 - m_headerX, 18,
               juce::Justification::centredLeft, true);

    // The notice goes away only when the page is painted again after this time, which
    // timerCallback sees to.
    if (now < m_linkCopiedUntil)
    {
        const juce::String notice = "Link copied";
        const int w = TextWidth(small, notice);
        const auto share = m_shareButton.getBounds();
        // The box ends flush with the share button's right edge and hangs 6 px below it, growing
        // to the left with 16 px of padding in all.
        const juce::Rectangle<float> r((float) (share.getRight() - w - 16), (float) (share.getBottom() + 6),
                                       (float) (w + 16), 24.0f);
        g.setColour(colours::infoFill);
        g.fillRoundedRectangle(r, 4.0f);
        g.setColour(colours::infoBorder);
        // Inset by half a pixel so the 1 px border falls on whole pixels; 23 is the box's 24 less
        // that pixel.
        g.drawRoundedRectangle(r.getX() + 0.5f, r.getY() + 0.5f, juce::jmax(0.0f, r.getWidth() - 1.0f), 23.0f, 4.0f,
                               1.0f);
        g.setColour(colours::infoText);
        g.drawText(notice, r, juce::Justification::centred, true);
    }

    g.setColour(colours::panelBorder);
    if (m_tagsRuleY >= 0)
        g.fillRect(262, m_tagsRuleY, 760, 1);
    if (m_modelsRuleY >= 0)
        g.fillRect(262, m_modelsRuleY, 760, 1);
    if (m_descriptionHeadingY >= 0)
    {
        g.setColour(colours::textPrimary);
        g.setFont(UiFont(Bold, 16.0f));
        g.drawText("Description", 262, m_descriptionHeadingY, 760, 20, juce::Justification::centredLeft, true);
    }
}

// The page shows the new state before the reply arrives. Adding to a count of 12 shows 13 at once,
// and a failed request brings back 12.
void AssetPage::ToggleFavorite()
{
    // Clicks are ignored until the reply has come, so a second request can't overlap the first and
    // the count can't move twice.
    if (m_favoriteBusy)
        return;
    const bool was = m_tone.is_favorite;
    const bool now = !was;
    m_favoriteBusy = true;
    m_tone.is_favorite = now;
    m_tone.favorites_count = juce::jmax(0, m_tone.favorites_count + (was ? -1 : 1));
    UpdateFavoriteButton();
    repaint();

    // A result with a value confirms what is already shown. Without one the flag and count are
    // turned back, and the button is free again in both cases. The wrapper ties the callback to
    // m_asyncScope, which the destructor resets.
    auto done = m_asyncScope.wrap([this, now](t3k::Result<t3k::Nothing> result) {
        m_favoriteBusy = false;
        if (result.value)
            return;
        m_tone.is_favorite = !now;
        m_tone.favorites_count = juce::jmax(0, m_tone.favorites_count + (now ? -1 : 1));
        UpdateFavoriteButton();
        repaint();
    });
    // With no client the same callback runs at once with an error, so the change is undone by the
    // same code as for a failed request.
    if (client == nullptr)
    {
        done(t3k::Result<t3k::Nothing> { std::nullopt, 0, "Not connected" });
        return;
    }
    if (was)
        client->unfavoriteTone(m_tone.id, std::move(done));
    else
        client->favoriteTone(m_tone.id, std::move(done));
}

// Derives the button's whole look and its title from m_tone.is_favorite, so it has to follow each
// change of that flag.
void AssetPage::UpdateFavoriteButton()
{
    const bool favourite = m_tone.is_favorite;
    m_favoriteButton.fillColour = favourite ? juce::Colour(0xFF1F1A0B) : colours::pillFill;
    m_favoriteButton.outlineColour = juce::Colour(favourite ? 0xFF5A4A1A : 0xFF333333);
    m_favoriteButton.contentColour = juce::Colour(favourite ? 0xFFF2C94C : 0xFFCFCFCF);
    m_favoriteButton.iconFilled = favourite;
    m_favoriteButton.setTitle(favourite ? "Remove from favorites" : "Favorite");
    m_favoriteButton.repaint();
}

void AssetPage::CopyLink()
{
    if (m_tone.url.isEmpty())
        return;
    appui::CopyTextToClipboard(m_tone.url);
    // The timer fires 50 ms after the notice expires, so the repaint it causes finds the time
    // passed and leaves the notice out. Another click starts both again.
    m_linkCopiedUntil = juce::Time::currentTimeMillis() + 1600;
    startTimer(1650);
    repaint();
    if (onNotice)
        onNotice("Link copied");
}

void AssetPage::timerCallback()
{
    // A juce::Timer repeats until it is stopped, and one repaint is enough.
    stopTimer();
    repaint();
}

void AssetPage::ToggleShowMore()
{
    auto& box = *m_descriptionBox;
    box.expanded = !box.expanded;
    const juce::String text = box.expanded ? "SHOW LESS" : "SHOW MORE";
    m_showMoreButton.setButtonText(text);
    m_showMoreButton.setTitle(text);
    // Layout comes before the callback, so the owner finds the page's new height when it is told.
    Layout();
    if (onLayoutChanged)
        onLayoutChanged();
}

void AssetPage::mouseMove(const juce::MouseEvent& e)
{
    // The name counts as a link only if the creator has an address.
    const bool hovered = m_creatorArea.contains(e.getPosition()) && m_tone.user.url.isNotEmpty();
    // Nothing is done while the state stays the same, so moving the mouse over the page doesn't
    // repaint it all the time.
    if (hovered == m_creatorHovered)
        return;
    m_creatorHovered = hovered;
    setMouseCursor(hovered ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);
    repaint(m_creatorArea);
}

// When the mouse leaves the page straight from the name, no further mouseMove arrives to clear the
// underline and cursor.
void AssetPage::mouseExit(const juce::MouseEvent&)
{
    if (!m_creatorHovered)
        return;
    m_creatorHovered = false;
    setMouseCursor(juce::MouseCursor::NormalCursor);
    repaint(m_creatorArea);
}

void AssetPage::mouseUp(const juce::MouseEvent& e)
{
    // Letting go at the end of a drag isn't taken as a click on the name.
    if (!e.mouseWasDraggedSinceMouseDown() && m_creatorArea.contains(e.getPosition()))
        OpenLink(launcher, m_tone.user.url);
}
}
