/*
 * Answers one-line requests from a local Unix-domain socket, carrying each out on the message
 * thread. The constructor starts the thread only once the socket listens; otherwise m_problem says
 * why and nothing runs. The thread takes one connection at a time: run accepts it, Serve cuts its
 * bytes into lines, and AnswerOnMessageThread posts each line and waits for the reply before the
 * next is taken. The waits are short polls, so the destructor can end the thread before it closes
 * the listener.
 */
#include "support/driver/TestCentre.h"
#include "app/LocalSocket.h"
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace driver
{
namespace
{
constexpr int kPollMs = 100;
constexpr size_t kLongestRequest = 64 * 1024;

// Whether path is a real folder (no link) of this user that no one else may enter.
bool IsPrivateFolder(const juce::File& folder)
{
    // lstat judges the path itself, so a link to a private folder is refused; stat would follow
    // it.
    struct stat info
    {
    };
    if (lstat(folder.getFullPathName().toRawUTF8(), &info) != 0)
        return false;
    // The mask 077 picks the permission bits of group and others: 0700 & 077 is 0 and passes, 0750
    // & 077 is 050 and fails.
    return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 077) == 0;
}
}

TestCentre::TestCentre(const juce::File& folder, DriverLinks links)
    : juce::Thread("Test centre"), m_links(std::move(links)), m_socketFile(folder.getChildFile("driver.sock"))
{
    if (!IsPrivateFolder(folder))
    {
        m_problem = "the driver folder is not a private folder of this user: " + folder.getFullPathName();
        return;
    }
    const auto path = m_socketFile.getFullPathName().toStdString();
    sockaddr_un address {};
    // The path needs room for its closing zero, so a length equal to sun_path is refused too; the
    // zeroed address supplies that byte, as copy writes none.
    if (path.size() >= sizeof(address.sun_path))
    {
        m_problem = "the driver folder's path is too long for a socket";
        return;
    }
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, path.size());
    // A socket left by an editor that ended without closing it; the folder is private, so it is ours. Removed by
    // unlink: JUCE's deleteFile takes a socket for a folder (a socket's type shares the folder bit) and leaves it.
    unlink(path.c_str());
    m_listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0
        || listen(m_listener, 1) != 0)
    {
        // errno is read before close, which may overwrite it.
        m_problem = "the driver socket did not open: " + juce::String::fromUTF8(std::strerror(errno));
        if (m_listener >= 0)
            close(m_listener);
        m_listener = -1;
        return;
    }
    startThread();
}

TestCentre::~TestCentre()
{
    m_alive->store(false);
    // The serving thread may be waiting for an answer that only the message thread, busy here,
    // could give. It looks at the exit flag every kPollMs and gives up.
    signalThreadShouldExit();
    stopThread(5000);
    if (m_listener >= 0)
    {
        close(m_listener);
        unlink(m_socketFile.getFullPathName().toRawUTF8());
    }
}

juce::File TestCentre::FolderFromEnvironment()
{
    const auto* folder = std::getenv("CORVANE_DRIVER_FOLDER");
    if (folder == nullptr || *folder == 0)
        return {};
    return juce::File(juce::String::fromUTF8(folder));
}

void TestCentre::run()
{
    while (!threadShouldExit())
    {
        const int ready = app::localsocket::WaitReadable(m_listener, kPollMs);
        if (ready < 0)
            return;
        if (ready == 0)
            continue;
        const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        if (app::localsocket::PeerIsThisUser(connection))
            Serve(connection);
        close(connection);
    }
}

void TestCentre::Serve(int connection)
{
    std::string pending;
    char buffer[4096];
    while (!threadShouldExit())
    {
        const int ready = app::localsocket::WaitReadable(connection, kPollMs);
        if (ready < 0)
            return;
        if (ready == 0)
            continue;
        const auto n = recv(connection, buffer, sizeof(buffer), 0);
        if (n <= 0)
            return;
        pending.append(buffer, static_cast<size_t>(n));
        // One read may hold several requests or part of one: "a\nb\nc" answers a and b and keeps c
        // until its newline comes.
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n'))
        {
            const auto request = juce::String::fromUTF8(pending.data(), static_cast<int>(end));
            pending.erase(0, end + 1);
            if (!app::localsocket::SendAll(connection, AnswerOnMessageThread(request).toStdString() + "\n"))
                return;
        }
        // Checked after the full lines are taken out, so it bounds only an unfinished line; the
        // connection then ends without a reply.
        if (pending.size() > kLongestRequest)
            return;
    }
}

juce::String TestCentre::AnswerOnMessageThread(const juce::String& request)
{
    struct Exchange
    {
        juce::WaitableEvent answered;
        juce::String reply;
    };
    // Shared, because the posted call may run after this method has given up waiting and returned;
    // it captures copies and not this.
    auto exchange = std::make_shared<Exchange>();
    auto alive = m_alive;
    auto links = m_links;
    // The reply is handed over before any input it asks for is carried out: input may open a modal loop, in which
    // the next requests are then answered.
    juce::MessageManager::callAsync([exchange, alive, links, request] {
        if (!alive->load())
        {
            exchange->answered.signal();
            return;
        }
        auto answer = Answer(request, links);
        exchange->reply = answer.reply;
        exchange->answered.signal();
        if (answer.input)
            answer.input();
    });
    while (!exchange->answered.wait(kPollMs))
        if (threadShouldExit())
            return "error\tthe editor is closing";
    return exchange->reply.isEmpty() ? juce::String("error\tthe editor is closing") : exchange->reply;
}
}
