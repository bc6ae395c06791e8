// Renders every screen of the editor against the emulated Kestrel into PNG files with an index page:
//   corvane_gallery <output folder> [block type... | windows]
// With block types given, only those blocks' pages are rendered; with "windows", every screen but the block pages.
#include "GalleryRun.h"
#include "comm/wire/BlockTypeIds.h"
#include "support/QuietXErrors.h"
#include <iostream>

namespace
{
// The block types whose pages a player opens in the block editor, from the grid or with Setup and Controllers. The
// tuner's, the IR capture's and the modifier's pages lay out their own windows, and the foot controllers' and the
// performance block's show in the panels of FC Edit, FC Per-Preset and Performance Controls, which the windows'
// part of the gallery pictures: in the block editor they would show an empty editor under a way no player has.
std::vector<int> BlockTypesInTheEditor()
{
    std::vector<int> types;
    for (const int type : testsupport::BlockTypesWithPages())
        if (!testsupport::LaysOutADialog(type) && type != kestrel::kBlockTypeFootController
            && type != kestrel::kBlockTypePresetFc && type != kestrel::kBlockTypePerformance)
            types.push_back(type);
    return types;
}

int RunGallery(const juce::File& folder, const std::vector<int>& blockTypes, bool windowsOnly)
{
    if (!folder.createDirectory())
    {
        std::cerr << "Cannot create the output folder " << folder.getFullPathName() << "\n";
        return 1;
    }
    const auto started = juce::Time::getMillisecondCounter();
    // The display's pointer rests in the screen's corner, away from the windows: left over a title or a button by
    // whatever ran on the display before, it would show there as hovered in every picture.
    juce::Desktop::setMousePosition(juce::Desktop::getInstance().getDisplays().getTotalBounds(true).getBottomRight()
                                    - juce::Point<int>(1, 1));
    gallery::GalleryIndex index(folder);
    {
        gallery::WindowRig rig;
        if (!rig.Connect())
        {
            std::cerr << "The emulated Kestrel was not read.\n";
            return 1;
        }
        gallery::GalleryRun run(rig, index);
        if (blockTypes.empty())
        {
            std::cout << "main window" << std::endl;
            run.MainWindow();
            std::cout << "menus" << std::endl;
            // The grid's block menu selects its block first: the menu bar's menus are then pictured for that same
            // selection, so that Block > Insert and the block menu's insert items can be compared.
            run.GridBlockMenu();
            run.Menus();
            std::cout << "windows and dialogs" << std::endl;
            run.CommandWindows();
        }
        if (!windowsOnly)
        {
            std::cout << "block pages" << std::endl;
            run.BlockPages(blockTypes.empty() ? BlockTypesInTheEditor() : blockTypes);
        }
    }
    if (!index.WriteIndex("Corvane gallery"))
    {
        std::cerr << "Cannot write " << folder.getChildFile("index.html").getFullPathName() << "\n";
        return 1;
    }
    const auto seconds = (juce::Time::getMillisecondCounter() - started) / 1000;
    std::cout << index.PictureCount() << " pictures in " << seconds
              << " s: " << folder.getChildFile("index.html").getFullPathName() << std::endl;
    return 0;
}
}

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::cerr << "usage: corvane_gallery <output folder> [block type... | windows]\n";
        return 2;
    }
    std::vector<int> blockTypes;
    const bool windowsOnly = argc == 3 && juce::String(argv[2]) == "windows";
    for (int i = 2; i < argc && !windowsOnly; ++i)
        blockTypes.push_back(juce::String(argv[i]).getIntValue());
    juce::ScopedJuceInitialiser_GUI juceRuntime;
    testsupport::InstallQuietXErrorHandler();
    return RunGallery(juce::File::getCurrentWorkingDirectory().getChildFile(argv[1]), blockTypes, windowsOnly);
}
