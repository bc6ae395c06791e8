#include "app/Launcher.h"
#include <unistd.h>

namespace app
{
namespace
{
bool IsLaunchableFile(const juce::File& file)
{
    return file != juce::File() && file.exists();
}

// The program as the PATH finds it; none when no folder of the PATH holds it. A child process whose program cannot
// be found still counts as started, so a desktop without the opener is only told when it is looked for first.
juce::File FindOnPath(const juce::String& program)
{
    const auto path = juce::SystemStats::getEnvironmentVariable("PATH", {});
    for (const auto& folder : juce::StringArray::fromTokens(path, ":", {}))
    {
        if (!juce::File::isAbsolutePath(folder))
            continue;
        const auto candidate = juce::File(folder).getChildFile(program);
        if (candidate.existsAsFile() && access(candidate.getFullPathName().toRawUTF8(), X_OK) == 0)
            return candidate;
    }
    return {};
}
}

bool IsLaunchableUrl(const juce::String& url)
{
    for (auto p = url.getCharPointer(); !p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        if (c <= ' ' || c == 0x7F)
            return false;
    }

    const auto scheme = url.upToFirstOccurrenceOf("://", false, false).toLowerCase();
    if (scheme != "http" && scheme != "https")
        return false;
    const auto host = url.fromFirstOccurrenceOf("://", false, false).upToFirstOccurrenceOf("/", false, false);
    return host.isNotEmpty() && !host.startsWithChar('@') && !host.startsWithChar(':');
}

bool Launcher::RevealInFolder(const juce::File& file)
{
    return OpenFile(file.isDirectory() ? file : file.getParentDirectory());
}

bool XdgOpenLauncher::OpenUrl(const juce::String& url)
{
    return IsLaunchableUrl(url) && Start(url);
}

bool XdgOpenLauncher::OpenFile(const juce::File& fileOrFolder)
{
    // A full path begins with '/', so it can never be read as an option.
    return IsLaunchableFile(fileOrFolder) && Start(fileOrFolder.getFullPathName());
}

bool XdgOpenLauncher::Start(const juce::String& argument)
{
    m_openers.erase(
        std::remove_if(m_openers.begin(), m_openers.end(), [](const auto& opener) { return !opener->isRunning(); }),
        m_openers.end());

    const auto program = FindOnPath("xdg-open");
    if (program == juce::File())
        return false;
    auto opener = std::make_unique<juce::ChildProcess>();
    if (!opener->start(juce::StringArray { program.getFullPathName(), argument }, 0))
        return false;
    m_openers.push_back(std::move(opener));
    return true;
}

bool RecordingLauncher::OpenUrl(const juce::String& url)
{
    if (!IsLaunchableUrl(url))
        return false;
    opened.add(url);
    return true;
}

bool RecordingLauncher::OpenFile(const juce::File& fileOrFolder)
{
    if (!IsLaunchableFile(fileOrFolder))
        return false;
    opened.add(fileOrFolder.getFullPathName());
    return true;
}
}
