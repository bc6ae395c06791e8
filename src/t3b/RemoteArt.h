#pragma once
#include "t3b/ImageLoader.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace t3b
{
// The part of a picture of iw x ih that fills a box of w x h: cut to the box's proportions around its centre.
juce::Rectangle<int> CropSource(int iw, int ih, int w, int h);

// The image box of a remote picture: subscribes to one address at a time through the loader it is given and draws
// the picture cropped to fill its bounds, clipped to rounded corners or a circle; a placeholder by kind until
// the picture is there or when it cannot be had. Lets clicks through. Message thread only.
class RemoteArt : public juce::Component
{
public:
    enum Kind
    {
        Thumbnail = 0,
        Avatar = 1,
        Preview = 2,
        Cover = 3
    };

    RemoteArt();
    ~RemoteArt() override;

    Kind kind = Thumbnail;
    float cornerRadius = 0.0f;
    bool circular = false;

    // The loader that fetches its pictures; it must outlive the art. Without one the placeholder shows. A change
    // asks the new loader for the address shown.
    void SetLoader(ui::ImageLoader* loader);

    // Shows the picture at url; the same url again changes nothing, an empty one shows the placeholder.
    void SetUrl(const juce::String& url);
    const juce::String& GetUrl() const { return m_url; }
    const juce::Image& GetImage() const { return m_image; }
    bool IsLoading() const { return m_loading; }

    // The side of the square picture asked of the loader.
    int RequestedSize() const { return kind == Avatar ? 64 : 512; }

    void paint(juce::Graphics& g) override;
    void resized() override { repaint(); }

private:
    void PaintPlaceholder(juce::Graphics& g);

    juce::String m_url;
    juce::Image m_image;
    bool m_loading = false;
    ui::ImageLoader* m_loader = nullptr;
    ui::ImageLoader::Subscription m_subscription;
};
}
