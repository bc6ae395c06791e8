/*
 * Shows one remote picture at a time, driven by its address. SetUrl drops the old subscription and
 * takes a new one; the loader's callback stores the picture and repaints, and paint draws either
 * the cropped picture or a placeholder. The loading flag separates a picture still awaited from
 * one that is not coming.
 */
#include "t3b/RemoteArt.h"
#include "t3b/Look.h"
#include "t3b/Colours.h"
#include "t3b/Assets.h"
#include <cmath>

namespace t3b
{
juce::Rectangle<int> CropSource(int iw, int ih, int w, int h)
{
    // Compares the proportions by cross-multiplying, in double so that large sizes cannot
    // overflow. A 512 x 512 picture in a 200 x 100 box is not the wider one, so its height is cut
    // to 512 * 100 / 200 = 256, starting at y = 128. Neither w nor h may be zero.
    if (iw * (double) h > ih * (double) w)
    {
        const double sw = ih * (double) w / h;
        return juce::Rectangle<double>((iw - sw) / 2.0, 0.0, sw, ih).toNearestInt();
    }
    const double sh = iw * (double) h / w;
    return juce::Rectangle<double>(0.0, (ih - sh) / 2.0, iw, sh).toNearestInt();
}

RemoteArt::RemoteArt()
{
    setInterceptsMouseClicks(false, false);
}

RemoteArt::~RemoteArt()
{
    // The callback holds a bare pointer to this component, so it must not stay registered.
    if (m_subscription.loader != nullptr)
        m_subscription.loader->unsubscribe(m_subscription);
}

void RemoteArt::SetLoader(ui::ImageLoader* loader)
{
    if (loader == m_loader)
        return;
    m_loader = loader;
    const auto shown = m_url;
    // Cleared so that SetUrl does not take the address for unchanged. The old subscription still
    // names its own loader and is ended there.
    m_url.clear();
    SetUrl(shown);
}

void RemoteArt::SetUrl(const juce::String& url)
{
    if (url == m_url)
        return;
    m_url = url;
    m_image = {};
    m_loading = false;
    if (m_subscription.loader != nullptr)
        m_subscription.loader->unsubscribe(m_subscription);
    if (m_url.isNotEmpty() && m_loader != nullptr)
    {
        // Set before subscribing, because a cached picture calls back inside subscribe and clears
        // the flag again.
        m_loading = true;
        m_loader->subscribe(
            m_url, RequestedSize(),
            [this, asked = m_url](const juce::Image& picture) {
                // A picture for an earlier address is dropped. A null one is stored like any other
                // and brings up the placeholder.
                if (asked != m_url)
                    return;
                m_image = picture;
                m_loading = false;
                repaint();
            },
            m_subscription);
    }
    repaint();
}

void RemoteArt::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    {
        juce::Graphics::ScopedSaveState state(g);
        juce::Path clip;
        if (circular)
            clip.addEllipse(0.0f, 0.0f, (float) w, (float) h);
        else
            clip.addRoundedRectangle(0.0f, 0.0f, (float) w, (float) h, cornerRadius);
        g.reduceClipRegion(clip);
        if (m_image.isValid())
        {
            // CropSource divides by these sizes.
            if (w < 1 || h < 1)
                return;
            const auto source = CropSource(m_image.getWidth(), m_image.getHeight(), w, h);
            g.setImageResamplingQuality(juce::Graphics::highResamplingQuality);
            g.drawImage(m_image, 0, 0, w, h, source.getX(), source.getY(), source.getWidth(), source.getHeight());
        }
        else
            PaintPlaceholder(g);
    }
    // Drawn once the clip is lifted, and half a pixel in, so that the one-pixel line fills whole
    // pixels.
    if (!m_image.isValid() && kind == Cover)
    {
        g.setColour(juce::Colour(0xFF262626));
        g.drawRoundedRectangle(0.5f, 0.5f, (float) juce::jmax(0, w - 1), (float) juce::jmax(0, h - 1), cornerRadius,
                               1.0f);
    }
}

void RemoteArt::PaintPlaceholder(juce::Graphics& g)
{
    switch (kind)
    {
        case Avatar:
            g.fillAll(juce::Colour(0xFF8D8D92));
            DrawAsset(g, "defaultAvatar", getLocalBounds().toFloat(), juce::Colours::black);
            break;
        case Cover:
            g.fillAll(juce::Colour(0xFF161616));
            // Also the case without an address or a loader, as nothing is awaited then.
            if (!m_loading)
            {
                g.setColour(juce::Colour(0xFF5A5A5A));
                g.setFont(UiFont(Plain, 13.0f));
                g.drawText("No image", 0, (int) (getHeight() / 2.0f + 8.0f) + 6, getWidth(), 18,
                           juce::Justification::centred);
            }
            break;
        case Preview:
            g.fillAll(colours::artPlaceholder);
            if (!m_loading)
            {
                g.setColour(colours::textMuted);
                g.setFont(UiFont(Plain, 13.0f));
                g.drawText("No image", getLocalBounds(), juce::Justification::centred);
            }
            break;
        case Thumbnail:
        default: g.fillAll(colours::artPlaceholder); break;
    }
}
}
