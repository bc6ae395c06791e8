#pragma once
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <map>
#include <memory>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <vector>

// Pictures of the editor's windows, taken many times a second while a run polls for a state. Through the X
// server's socket each whole-window picture is megabytes copied and allocated afresh; with the shared-memory
// extension the server writes into a segment that is kept and reused, so a look costs one round trip. Where the
// extension is missing the pictures come through the socket as before.
namespace editortest
{
class SharedSegments
{
public:
    struct Segment
    {
        XShmSegmentInfo info {};
        size_t bytes = 0;
        bool inUse = false;
    };

    // A free segment of the display holding at least bytes, attached to the server; null without the extension.
    static Segment* Acquire(Display* display, size_t bytes)
    {
        auto& pool = PoolOf(display);
        if (!pool.available)
            return nullptr;
        for (auto& segment : pool.segments)
            if (!segment->inUse && segment->bytes >= bytes)
            {
                segment->inUse = true;
                return segment.get();
            }
        auto segment = std::make_unique<Segment>();
        segment->info.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (segment->info.shmid < 0)
            return nullptr;
        segment->info.shmaddr = static_cast<char*>(shmat(segment->info.shmid, nullptr, 0));
        // Marked for removal at once: the segment goes when the last process detaches, even after a crash.
        shmctl(segment->info.shmid, IPC_RMID, nullptr);
        if (segment->info.shmaddr == reinterpret_cast<char*>(-1))
            return nullptr;
        segment->info.readOnly = False;
        if (XShmAttach(display, &segment->info) == 0)
        {
            shmdt(segment->info.shmaddr);
            return nullptr;
        }
        XSync(display, False);
        segment->bytes = bytes;
        segment->inUse = true;
        pool.segments.push_back(std::move(segment));
        return pool.segments.back().get();
    }

    static void Release(Segment* segment)
    {
        if (segment != nullptr)
            segment->inUse = false;
    }

    // Frees the display's segments; called before its connection closes, since a later connection may be given
    // the same address.
    static void ForgetDisplay(Display* display)
    {
        auto& pools = Pools();
        const auto found = pools.find(display);
        if (found == pools.end())
            return;
        for (auto& segment : found->second.segments)
        {
            XShmDetach(display, &segment->info);
            shmdt(segment->info.shmaddr);
        }
        pools.erase(found);
    }

private:
    struct Pool
    {
        bool available = false;
        std::vector<std::unique_ptr<Segment>> segments;
    };

    static std::map<Display*, Pool>& Pools()
    {
        static std::map<Display*, Pool> pools;
        return pools;
    }

    static Pool& PoolOf(Display* display)
    {
        auto& pools = Pools();
        const auto found = pools.find(display);
        if (found != pools.end())
            return found->second;
        auto& pool = pools[display];
        pool.available = XShmQueryExtension(display) != 0;
        return pool;
    }
};

// A picture of a whole window; image is null when the window could not be read (gone, or not all on screen).
class WindowCapture
{
public:
    WindowCapture(Display* display, Window window)
    {
        XWindowAttributes attributes {};
        if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.width <= 0 || attributes.height <= 0)
            return;
        const auto width = static_cast<unsigned>(attributes.width);
        const auto height = static_cast<unsigned>(attributes.height);
        // The root's shared-memory picture leaves out the windows on it (they need not share its depth): the
        // screen as shown comes through the socket.
        if (window != attributes.root && TakeShared(display, window, attributes, width, height))
            return;
        image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
    }
    ~WindowCapture()
    {
        if (image == nullptr)
            return;
        if (m_segment != nullptr)
            image->data = nullptr; // the segment's memory is the pool's
        XDestroyImage(image);
        SharedSegments::Release(m_segment);
    }
    WindowCapture(const WindowCapture&) = delete;
    WindowCapture& operator=(const WindowCapture&) = delete;

    XImage* image = nullptr;

private:
    bool TakeShared(Display* display, Window window, const XWindowAttributes& attributes, unsigned width,
                    unsigned height)
    {
        XShmSegmentInfo probe {};
        auto* shared = XShmCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap,
                                       nullptr, &probe, width, height);
        if (shared == nullptr)
            return false;
        const auto bytes = static_cast<size_t>(shared->bytes_per_line) * height;
        m_segment = SharedSegments::Acquire(display, bytes);
        if (m_segment == nullptr)
        {
            XDestroyImage(shared);
            return false;
        }
        shared->data = m_segment->info.shmaddr;
        shared->obdata = reinterpret_cast<char*>(&m_segment->info);
        if (XShmGetImage(display, window, shared, 0, 0, AllPlanes) == 0)
        {
            shared->data = nullptr;
            XDestroyImage(shared);
            SharedSegments::Release(m_segment);
            m_segment = nullptr;
            return true; // the window could not be read; the socket would not read it either
        }
        image = shared;
        return true;
    }

    SharedSegments::Segment* m_segment = nullptr;
};
}
