/*
 * Asks the system for the file type, following links; a failed lookup gives false.
 */
#include "app/PlainFile.h"

#include <sys/stat.h>

namespace app
{
bool IsPlainFile(const juce::File& file)
{
    struct stat info;
    return ::stat(file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISREG(info.st_mode);
}
}
