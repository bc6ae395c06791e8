// Renders every screen of the editor against the emulated Kestrel into PNG files with an index page, checks each
// against the list of accepted findings and exits with 1 when a finding is not listed or a listed one is gone:
//   corvane_gallery <output folder> [--accepted FILE] [--write-findings FILE] [block type... | windows]
// With block types given, only those blocks' pages are rendered; with "windows", every screen but the block pages.
// --write-findings writes the findings of this run in the list's format, keeping the reasons FILE gave, and exits
// with 0 once it is written: the differences printed are the list's changes, to review. A whole run writes the
// findings of its pictures alone: the lines of a picture no longer taken go. A run of some block types' pages, or of
// the windows, keeps the lines of the pictures outside its part as they were.
#include "GalleryRun.h"
#include "support/QuietXErrors.h"
#include <iostream>

namespace
{
struct GalleryOptions
{
    juce::File folder;
    juce::File accepted;
    juce::File writeFindings;
    std::vector<int> blockTypes;
    bool windowsOnly = false;
};

const char* const kListHeading =
    "# Findings of the gallery's checks that a player would accept, one a line: picture | finding | why.\n"
    "# \"to mend\" marks a fault recorded as it stood, still to be mended; accepting one takes a reason.\n"
    "# Refresh with: scripts/gallery.sh --write-findings tests/gallery/accepted-findings.txt\n";

// Writes the run's findings in the list's format, the reasons of the lines still found kept from the old list, and
// the old list's lines of the pictures the run did not try.
bool WriteFindings(const gallery::GalleryIndex& index, const testsupport::PictureScope& tried, const juce::File& file)
{
    const auto previous = testsupport::FindingList::Read(file);
    juce::TemporaryFile aside(file);
    if (!aside.getFile().replaceWithText(index.Findings().ListText(previous, kListHeading, tried), false, false, "\n")
        || !aside.overwriteTargetFileWithTemporary())
    {
        std::cerr << "Cannot write " << file.getFullPathName() << "\n";
        return false;
    }
    std::cout << "findings written to " << file.getFullPathName() << std::endl;
    return true;
}

int RunGallery(const GalleryOptions& options)
{
    const auto& folder = options.folder;
    if (!folder.createDirectory())
    {
        std::cerr << "Cannot create the output folder " << folder.getFullPathName() << "\n";
        return 1;
    }
    const auto accepted = options.accepted == juce::File() ? testsupport::FindingList()
                                                           : testsupport::FindingList::Read(options.accepted);
    if (!accepted.errors.isEmpty())
    {
        std::cerr << "The list of accepted findings cannot be read:\n" << accepted.errors.joinIntoString("\n") << "\n";
        return 1;
    }
    const auto started = juce::Time::getMillisecondCounter();
    // The display's pointer rests in the screen's corner, away from the windows: left over a title or a button by
    // whatever ran on the display before, it would show there as hovered in every picture.
    juce::Desktop::setMousePosition(juce::Desktop::getInstance().getDisplays().getTotalBounds(true).getBottomRight()
                                    - juce::Point<int>(1, 1));
    gallery::GalleryIndex index(folder);
    index.MarkAgainst(accepted);
    testsupport::PictureScope tried = testsupport::EveryPicture;
    {
        gallery::WindowRig rig;
        if (!rig.Connect())
        {
            std::cerr << "The emulated Kestrel was not read.\n";
            return 1;
        }
        gallery::GalleryRun run(rig, index);
        if (options.windowsOnly)
            tried = gallery::GalleryRun::InTheWindows;
        else if (!options.blockTypes.empty())
            tried = run.PagesOf(options.blockTypes);
        if (options.blockTypes.empty())
        {
            std::cout << "main window" << std::endl;
            run.MainWindow();
            std::cout << "menus" << std::endl;
            // The grid's block menu selects its block first: the menu bar's menus are then pictured for that same
            // selection, so that Block > Insert and the block menu's insert items can be compared.
            run.GridBlockMenu();
            run.Menus();
            run.AskingCommands();
            run.ManagerQuestions();
            run.PageDialogs();
            std::cout << "windows and dialogs" << std::endl;
            run.CommandWindows();
        }
        if (!options.windowsOnly)
        {
            std::cout << "block pages" << std::endl;
            run.BlockPages(options.blockTypes.empty() ? gallery::GalleryRun::BlockTypesInTheEditor()
                                                      : options.blockTypes);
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
    const auto comparison = index.Findings().Against(accepted, tried);
    if (!comparison.Clean())
        std::cout << comparison.Lines().joinIntoString("\n") << "\n"
                  << comparison.unlisted.size() << " findings not in the accepted list, " << comparison.gone.size()
                  << " listed findings no longer found" << std::endl;
    // A refresh writes the findings as they are now: what differed from the list is what it changed.
    if (options.writeFindings != juce::File())
        return WriteFindings(index, tried, options.writeFindings) ? 0 : 1;
    return comparison.Clean() ? 0 : 1;
}

// False, with the reason, when the arguments are not understood.
bool ReadOptions(int argc, char** argv, GalleryOptions& options, juce::String& problem)
{
    const auto cwd = juce::File::getCurrentWorkingDirectory();
    for (int i = 1; i < argc; ++i)
    {
        const juce::String argument(argv[i]);
        if (argument == "--accepted" || argument == "--write-findings")
        {
            if (++i == argc)
            {
                problem = argument + " needs a file";
                return false;
            }
            (argument == "--accepted" ? options.accepted : options.writeFindings) = cwd.getChildFile(argv[i]);
        }
        else if (options.folder == juce::File())
            options.folder = cwd.getChildFile(argument);
        else if (argument == "windows" && options.blockTypes.empty())
            options.windowsOnly = true;
        else if (argument.containsOnly("0123456789") && !options.windowsOnly)
            options.blockTypes.push_back(argument.getIntValue());
        else
        {
            problem = "not a block type: " + argument;
            return false;
        }
    }
    if (options.folder == juce::File())
        problem = "no output folder";
    return problem.isEmpty();
}
}

int main(int argc, char** argv)
{
    GalleryOptions options;
    juce::String problem;
    if (!ReadOptions(argc, argv, options, problem))
    {
        std::cerr << problem
                  << "\nusage: corvane_gallery <output folder> [--accepted FILE] [--write-findings FILE] "
                     "[block type... | windows]\n";
        return 2;
    }
    juce::ScopedJuceInitialiser_GUI juceRuntime;
    testsupport::InstallQuietXErrorHandler();
    return RunGallery(options);
}
