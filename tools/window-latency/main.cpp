// Times a slider step in the running program, as a user meets it: from the key press that XTest sends to the first
// changed pixels of a rectangle of the screen, read back through shared memory. Run by hand on an X server with the
// program's window open and the slider focused:
//
//     penloom-window-latency --rect 420,60,1180,900 --span 10 --steps 60 [--up Right --down Left]
//
// Each step waits for the screen to rest before the next, so that every step starts from a still picture. The
// reading costs about a millisecond a frame, which the times include.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

struct Options {
    int x = 0, y = 0, width = 0, height = 0;
    int span = 10;
    int steps = 60;
    std::string up = "Right";
    std::string down = "Left";
    double restMs = 400;     ///< How long the picture must stay still before a step.
    double giveUpMs = 1000;  ///< A step not seen by then is counted as unseen.
    int pollMicroseconds = 500;  ///< The pause between two reads.
    bool trace = false;          ///< Each step's start on the steady clock and its time go to the standard error.
};

bool parse(int argc, char** argv, Options& options) {
    for (int index = 1; index < argc; index += 2) {
        const std::string name = argv[index];
        if (name == "--trace") {
            options.trace = true;
            --index;
            continue;
        }
        if (index + 1 == argc)
            return false;
        const char* value = argv[index + 1];
        if (name == "--rect") {
            if (std::sscanf(value, "%d,%d,%d,%d", &options.x, &options.y, &options.width, &options.height) != 4)
                return false;
        } else if (name == "--span") {
            options.span = std::atoi(value);
        } else if (name == "--steps") {
            options.steps = std::atoi(value);
        } else if (name == "--up") {
            options.up = value;
        } else if (name == "--down") {
            options.down = value;
        } else if (name == "--poll") {
            options.pollMicroseconds = std::atoi(value);
        } else if (name == "--rest") {
            options.restMs = std::atof(value);
        } else {
            return false;
        }
    }
    return options.width > 0 && options.height > 0 && options.span > 0 && options.steps > 0;
}

/// The rectangle of the root window, read through one shared-memory image.
class ScreenRect {
public:
    ScreenRect(Display* display, const Options& options) : display_(display), options_(options) {
        const int screen = DefaultScreen(display);
        image_ = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                                 nullptr, &info_, options.width, options.height);
        info_.shmid = shmget(IPC_PRIVATE, image_->bytes_per_line * image_->height, IPC_CREAT | 0600);
        info_.shmaddr = image_->data = static_cast<char*>(shmat(info_.shmid, nullptr, 0));
        info_.readOnly = False;
        XShmAttach(display, &info_);
        XSync(display, False);
        shmctl(info_.shmid, IPC_RMID, nullptr);
    }
    ~ScreenRect() {
        XShmDetach(display_, &info_);
        XDestroyImage(image_);
        shmdt(info_.shmaddr);
    }

    /// Reads the pixels as they are now.
    const char* read() {
        XShmGetImage(display_, DefaultRootWindow(display_), image_, options_.x, options_.y, AllPlanes);
        return image_->data;
    }
    [[nodiscard]] std::size_t bytes() const { return std::size_t(image_->bytes_per_line) * image_->height; }

private:
    Display* display_;
    const Options& options_;
    XShmSegmentInfo info_{};
    XImage* image_ = nullptr;
};

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: penloom-window-latency --rect X,Y,W,H [--span N] [--steps N] [--up KEY] "
                             "[--down KEY] [--rest MS] [--poll US] [--trace]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display || !XShmQueryExtension(display)) {
        std::fprintf(stderr, "no X display with shared memory\n");
        return 1;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "the X server has no XTest\n");
        return 1;
    }
    const KeyCode upKey = XKeysymToKeycode(display, XStringToKeysym(options.up.c_str()));
    const KeyCode downKey = XKeysymToKeycode(display, XStringToKeysym(options.down.c_str()));
    {
    ScreenRect screen(display, options);
    std::vector<char> shown(screen.bytes());
    const auto rest = [&] {
        std::memcpy(shown.data(), screen.read(), shown.size());
        auto still = Clock::now();
        while (Milliseconds(Clock::now() - still).count() < options.restMs) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (const char* now = screen.read(); std::memcmp(now, shown.data(), shown.size()) != 0) {
                std::memcpy(shown.data(), now, shown.size());
                still = Clock::now();
            }
        }
    };

    std::vector<double> latencies;
    int unseen = 0;
    int position = 0;
    int direction = 1;
    for (int step = 0; step < options.steps; ++step) {
        if (position + direction > options.span || position + direction < 0)
            direction = -direction;
        position += direction;
        rest();
        const KeyCode key = direction > 0 ? upKey : downKey;
        const auto start = Clock::now();
        XTestFakeKeyEvent(display, key, True, CurrentTime);
        XTestFakeKeyEvent(display, key, False, CurrentTime);
        XFlush(display);
        bool seen = false;
        while (!seen && Milliseconds(Clock::now() - start).count() < options.giveUpMs) {
            // The X server may share this core: leave it time to draw between reads.
            std::this_thread::sleep_for(std::chrono::microseconds(options.pollMicroseconds));
            seen = std::memcmp(screen.read(), shown.data(), shown.size()) != 0;
        }
        if (seen)
            latencies.push_back(Milliseconds(Clock::now() - start).count());
        else
            ++unseen;
        if (options.trace)
            std::fprintf(stderr, "step at %.2f ms: %.2f ms\n", Milliseconds(start.time_since_epoch()).count(),
                         seen ? latencies.back() : -1.0);
    }
    std::vector<double> sorted = latencies;
    std::ranges::sort(sorted);
    const auto at = [&](double fraction) {
        return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, std::size_t(fraction * sorted.size()))];
    };
    std::printf("steps %zu unseen %d median %.1f ms  p10 %.1f  p90 %.1f  worst %.1f\n", latencies.size(), unseen,
                median(latencies), at(0.1), at(0.9), sorted.empty() ? 0 : sorted.back());
    }
    XCloseDisplay(display);
    return 0;
}
