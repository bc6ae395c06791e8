/*
 * Keeps each secret in a file of its own and checks folder and file again on every use. Load, Save
 * and Remove hold the same lock, have PrepareFolder vet the folder before they touch an item, and
 * get its path from ItemFile. The lock is not recursive, so PrepareFolder and ItemFile, which run
 * under it, must not take it.
 */
#include "app/FileSecretStore.h"
#include "app/Utf8Text.h"
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app
{
namespace
{
constexpr size_t kMaxItemBytes = 64 * 1024;

// Slashes become underscores first, because createLegalFileName would drop them: "a/b c" gives
// "a_b_c".
juce::String LegalName(const juce::String& text)
{
    return juce::File::createLegalFileName(text.replaceCharacter('/', '_')).replaceCharacter(' ', '_');
}

// write may take fewer bytes than asked: if 60 of 100 go out, data moves on by 60 and the loop
// asks for the other 40.
bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0)
    {
        const auto written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= (size_t) written;
    }
    return true;
}
}

FileSecretStore::FileSecretStore(const juce::File& folder) : m_folder(folder) {}

juce::File FileSecretStore::ItemFile(const juce::String& service, const juce::String& account) const
{
    return m_folder.getChildFile(LegalName(service) + "." + LegalName(account) + ".json");
}

bool FileSecretStore::PrepareFolder() const
{
    const auto path = m_folder.getFullPathName();
    struct stat info = {};
    // lstat reports a link itself, so a link in the folder's place fails the S_ISDIR test below.
    if (::lstat(path.toRawUTF8(), &info) != 0)
    {
        if (errno != ENOENT || !m_folder.getParentDirectory().createDirectory())
            return false;
        if (::mkdir(path.toRawUTF8(), 0700) != 0 || ::lstat(path.toRawUTF8(), &info) != 0)
            return false;
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    // The umask can narrow mkdir's mode and an existing folder may be open wider, so any mode but
    // 0700 is corrected.
    return (info.st_mode & 0777) == 0700 || ::chmod(path.toRawUTF8(), 0700) == 0;
}

juce::String FileSecretStore::Load(const juce::String& service, const juce::String& account)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!PrepareFolder())
        return {};
    const int fd = ::open(ItemFile(service, account).getFullPathName().toRawUTF8(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat info = {};
    juce::MemoryBlock bytes;
    // fstat asks about the open descriptor, so the checks hold for the very file being read, even
    // if the path is replaced meanwhile.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()
        && (size_t) info.st_size <= kMaxItemBytes)
    {
        char buffer[4096];
        for (;;)
        {
            const auto got = ::read(fd, buffer, sizeof(buffer));
            if (got < 0 && errno == EINTR)
                continue;
            // The file can grow after fstat, so the limit is held here too.
            if (got <= 0 || bytes.getSize() + (size_t) got > kMaxItemBytes)
                break;
            bytes.append(buffer, (size_t) got);
        }
    }
    ::close(fd);
    return TextFromUtf8(bytes.getData(), bytes.getSize());
}

bool FileSecretStore::Save(const juce::String& service, const juce::String& account, const juce::String& secret)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!PrepareFolder())
        return false;
    const auto target = ItemFile(service, account);
    // The new file sits in the item's own folder because rename cannot cross file systems.
    const auto temp = m_folder.getNonexistentChildFile(target.getFileName() + ".tmp", "", false);
    const auto tempPath = temp.getFullPathName();
    const int fd = ::open(tempPath.toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const auto text = secret.toStdString();
    // fsync comes before rename, so the item's name does not pass to contents still on their way
    // to the disk.
    const bool written = ::fchmod(fd, 0600) == 0 && WriteAll(fd, text.data(), text.size()) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    // rename replaces a link at the target itself, never the file it points to.
    if (written && closed && ::rename(tempPath.toRawUTF8(), target.getFullPathName().toRawUTF8()) == 0)
        return true;
    ::unlink(tempPath.toRawUTF8());
    return false;
}

bool FileSecretStore::Remove(const juce::String& service, const juce::String& account)
{
    std::lock_guard<std::mutex> lock(m_lock);
    struct stat info = {};
    // A missing folder holds no item; returning here keeps PrepareFolder from creating one just to
    // delete from it.
    if (::lstat(m_folder.getFullPathName().toRawUTF8(), &info) != 0 && errno == ENOENT)
        return true;
    if (!PrepareFolder())
        return false;
    const auto path = ItemFile(service, account).getFullPathName();
    return ::unlink(path.toRawUTF8()) == 0 || errno == ENOENT;
}
}
