#include "app/StringHelpers.h"
#include "app/SafePaths.h"
#include <cmath>

namespace app
{
namespace
{
bool IsDigit(juce::juce_wchar c)
{
    return c >= '0' && c <= '9';
}

bool IsSign(juce::juce_wchar c)
{
    return c == '+' || c == '-';
}
}

int CompareCStrings(const void* a, const void* b)
{
    if (a == nullptr || b == nullptr)
        return 0;
    const auto& first = *static_cast<const juce::String*>(a);
    const auto& second = *static_cast<const juce::String*>(b);
    return first.compareNatural(second, false);
}

bool IsNumberText(const juce::String& text, bool allowSign, bool allowDecimalPoint)
{
    if (text.isEmpty())
        return false;

    bool seenPoint = false;
    int index = 0;
    for (auto p = text.getCharPointer(); !p.isEmpty(); ++index)
    {
        const auto c = p.getAndAdvance();
        if (IsDigit(c))
            continue;
        if (index == 0 && allowSign && IsSign(c))
            continue;
        if (allowDecimalPoint && c == '.' && !seenPoint)
        {
            seenPoint = true;
            continue;
        }
        return false;
    }
    return true;
}

void MakeNameField(const juce::String& text, juce::uint8* field)
{
    if (field == nullptr)
        return;

    std::fill(field, field + kDeviceNameFieldLength, static_cast<juce::uint8>(' '));
    int i = 0;
    const auto trimmed = text.trimEnd();
    for (auto p = trimmed.getCharPointer(); !p.isEmpty() && i < kDeviceNameFieldLength; ++i)
        field[i] = static_cast<juce::uint8>(p.getAndAdvance() & 0x7F);
}

void WriteMemoryBlockToFile(juce::String& error, const juce::String& path, const juce::MemoryBlock& data)
{
    error.clear();
    if (!juce::File::isAbsolutePath(path))
    {
        error = "Not an absolute file path: " + path;
        return;
    }

    const juce::File target(path);
    if (target.isDirectory())
    {
        error = "A folder of that name exists: " + path;
        return;
    }

    const auto folder = target.getParentDirectory();
    if (!folder.isDirectory())
    {
        const auto created = folder.createDirectory();
        if (created.failed())
        {
            error = created.getErrorMessage();
            return;
        }
    }

    juce::TemporaryFile temp(target, juce::TemporaryFile::useHiddenFile);
    {
        juce::FileOutputStream out(temp.getFile(), 16384);
        if (out.failedToOpen())
        {
            error = out.getStatus().getErrorMessage();
            return;
        }
        const bool written = out.write(data.getData(), data.getSize());
        out.flush();
        if (out.getStatus().failed())
        {
            error = out.getStatus().getErrorMessage();
            return;
        }
        if (!written)
        {
            error = "Unable to write " + path;
            return;
        }
    }

    // The stream does not notice a short write (a full disk or a size limit), the file size does.
    if (temp.getFile().getSize() != static_cast<juce::int64>(data.getSize()))
    {
        error = "Unable to write all of " + path;
        return;
    }

    if (!temp.getFile().replaceFileIn(target))
        error = "Unable to replace " + path;
}

bool MakeTimestampedFileName(const juce::String& folder, const juce::String& base, const juce::String& extension,
                             bool addTimestamp, juce::String& path)
{
    if (base.isEmpty() && extension.isEmpty())
        return false;

    const juce::File parent(folder);
    const auto stamp = addTimestamp ? juce::Time::getCurrentTime().formatted("_%Y%m%d_%H%M%S") : juce::String();
    const auto prefix = juce::File::createLegalFileName(base) + stamp;
    const auto suffix = juce::File::createLegalFileName(extension);

    // Both parts are legal names; the whole name must still be one component inside folder.
    if (!juce::File::isAbsolutePath(folder) || LegalChildFile(parent, prefix + suffix) == juce::File())
        return false;

    const auto file = parent.getNonexistentChildFile(prefix, suffix, true);
    if (!file.isAChildOf(parent))
        return false;

    path = file.getFullPathName();
    return true;
}

void FillNumberedList(int first, int count, const juce::String& prefix, const juce::String& suffix,
                      juce::StringArray& out)
{
    if (count < 1)
        return;

    const int width = static_cast<int>(std::floor(std::log10(static_cast<float>(count)))) + 1;
    for (int i = 0; i < count; ++i)
    {
        const juce::int64 number = static_cast<juce::int64>(first) + i;
        const auto digits = juce::String(std::llabs(number)).paddedLeft('0', width);
        out.add(prefix + (number < 0 ? "-" : "") + digits + suffix);
    }
}

juce::String ListNumberText(int number, int count)
{
    const int width = count < 1 ? 3 : static_cast<int>(std::floor(std::log10(static_cast<float>(count)))) + 1;
    const auto digits = juce::String(std::llabs(static_cast<juce::int64>(number))).paddedLeft('0', width);
    return (number < 0 ? "-" : "") + digits;
}

void AsciiOnly(const juce::uint8* src, int n, juce::uint8* dst)
{
    if (src == nullptr || dst == nullptr || n < 1)
        return;
    for (int i = 0; i < n; ++i)
        dst[i] = src[i] < 0x80 ? src[i] : static_cast<juce::uint8>(' ');
}
}
