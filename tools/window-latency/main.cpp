// Times a slider step in the running program, as a user meets it: from the key press that XTest sends to the first
// changed pixels of a rectangle of the screen, read back through shared memory. Run by hand on an X server with the
// program's window open and the slider focused:
//
//     penloom-window-latency --rect 420,60,1180,900 --span 10 --steps 60 [--up Right --down Left]
//
// Each step waits for the screen to rest before the next, so that every step starts from a still picture. The
// reading costs about a millisecond a frame, which the times include.
//
// With --drag it drags a slider with the pointer instead, one motion at a fixed interval, as a mouse reports them:
//
//     penloom-window-latency --rect 420,60,1180,840 --drag 1320,412 --interval 8 --moves 11 --runs 6 [--pixels 2]
//
// It presses on the slider's handle at X,Y, moves --pixels each --interval milliseconds for --moves motions, waits
// for the screen to rest, lets go, and drags back the next run. For each run it prints the frames shown while the
// pointer moved, the largest gap between them (from the first motion to the end of the motions), when the first came
// and how long after the last motion the last frame came. With --verify it then moves the held handle a motion there
// and back, which draws the same value again, and tells whether the rested picture was that value's.
//
// With --hold it holds a key instead, the X server repeating it at --interval, for --moves presses:
//
//     penloom-window-latency --rect 420,60,1180,840 --hold 33 --moves 8 --runs 6 [--up Page_Up --down Page_Down]
//
// It holds --up in the first run and --down in the next, letting go half an interval after the last press, and for
// each run prints the frames shown while the key was held, the largest gap between them, the first, and how long
// after the release the last frame came.
//
// With --wheel it turns the wheel over the canvas instead, --moves notches towards the page at --interval:
//
//     penloom-window-latency --rect 420,60,1180,840 --wheel 1010,480 --interval 8 --moves 12 --runs 3
//
// Each run starts from the page fitted to the window (Ctrl+0). It first turns the wheel notch by notch, waiting for
// the screen to rest after each, which gives the sharp picture of every zoom and, in the first frame after the notch,
// the picture of the zoom before stretched by one notch; then it turns the wheel at the interval and tells which of
// the frames shown are sharp: drawn while the wheel turns, for the zoom shown or for the one a notch before, rather
// than an earlier picture stretched further. It prints how many came while the wheel turned, the largest gap between
// them (from the first notch to the end of the notches), the first, and when the last zoom's sharp picture came after
// the last notch.

#include <X11/XKBlib.h>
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
#include <cmath>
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
    double restMs = 400;         ///< How long the picture must stay still before a step.
    double giveUpMs = 1000;      ///< A step not seen by then is counted as unseen.
    int pollMicroseconds = 500;  ///< The pause between two reads.
    bool trace = false;          ///< Each step's start on the steady clock and its time go to the standard error.
    bool drags = false;          ///< Drags with the pointer instead of pressing keys.
    int pressX = 0, pressY = 0;  ///< Where the drag takes hold of the slider's handle.
    double intervalMs = 8;       ///< Between two motions.
    int moves = 11;              ///< Motions in one run.
    int pixels = 2;              ///< Each motion moves this far, right in the first run (left when negative).
    int runs = 6;
    bool verify = false;
    bool wheel = false;  ///< Turns the wheel at the pressed point instead of dragging.
    bool holds = false;  ///< Holds a key, repeated by the X server at the interval.
};

bool parse(int argc, char** argv, Options& options) {
    for (int index = 1; index < argc; index += 2) {
        const std::string name = argv[index];
        if (name == "--trace" || name == "--verify") {
            (name == "--trace" ? options.trace : options.verify) = true;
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
        } else if (name == "--drag" || name == "--wheel") {
            (name == "--drag" ? options.drags : options.wheel) = true;
            if (std::sscanf(value, "%d,%d", &options.pressX, &options.pressY) != 2)
                return false;
        } else if (name == "--hold") {
            options.holds = true;
            options.intervalMs = std::atof(value);
        } else if (name == "--interval") {
            options.intervalMs = std::atof(value);
        } else if (name == "--moves") {
            options.moves = std::atoi(value);
        } else if (name == "--pixels") {
            options.pixels = std::atoi(value);
        } else if (name == "--runs") {
            options.runs = std::atoi(value);
        } else {
            return false;
        }
    }
    return options.width > 0 && options.height > 0 && options.span > 0 && options.steps > 0 && options.intervalMs > 0 &&
           options.moves > 0 && options.runs > 0;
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

/// Reads until the picture has stayed the same for `options.restMs`, which leaves it in `shown`.
void rest(ScreenRect& screen, std::vector<char>& shown, const Options& options) {
    auto still = Clock::now();
    while (Milliseconds(Clock::now() - still).count() < options.restMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (const char* now = screen.read(); std::memcmp(now, shown.data(), shown.size()) != 0) {
            std::memcpy(shown.data(), now, shown.size());
            still = Clock::now();
        }
    }
}

void pressKey(Display* display, KeyCode key) {
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XFlush(display);
}

/// One key press after another, each from a still picture, to the first changed pixels.
void timeKeySteps(Display* display, ScreenRect& screen, const Options& options) {
    const KeyCode upKey = XKeysymToKeycode(display, XStringToKeysym(options.up.c_str()));
    const KeyCode downKey = XKeysymToKeycode(display, XStringToKeysym(options.down.c_str()));
    std::vector<char> shown(screen.bytes());
    std::memcpy(shown.data(), screen.read(), shown.size());
    std::vector<double> latencies;
    int unseen = 0;
    int position = 0;
    int direction = 1;
    for (int step = 0; step < options.steps; ++step) {
        if (position + direction > options.span || position + direction < 0)
            direction = -direction;
        position += direction;
        rest(screen, shown, options);
        const auto start = Clock::now();
        pressKey(display, direction > 0 ? upKey : downKey);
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

/// The longest stretch without a new picture among `times` (ascending, from the first motion) before `end`, up to it.
double largestGapBefore(const std::vector<double>& times, double end) {
    double gap = 0;
    double previous = 0;
    for (const double time : times) {
        if (time >= end)
            break;
        gap = std::max(gap, time - previous);
        previous = time;
    }
    return std::max(gap, end - previous);
}

/// What one drag of the pointer showed, in milliseconds from its first motion.
struct DragRun {
    std::vector<double> frames;  ///< When the picture changed, up to its rest.
    double moving = 0;           ///< How long the motions came: their count times the interval.
    double lastMotion = 0;
    double start = 0;       ///< The first motion on the steady clock.
    bool verified = false;  ///< Whether the rested picture was drawn again alike from the same value.

    [[nodiscard]] int framesWhileMoving() const {
        return int(std::ranges::count_if(frames, [this](double time) { return time < moving; }));
    }
    /// The longest stretch without a new frame from the first motion to the end of the motions.
    [[nodiscard]] double largestGap() const { return largestGapBefore(frames, moving); }
    [[nodiscard]] double firstFrame() const { return frames.empty() ? -1 : frames.front(); }
    /// From the last motion to the last frame; negative when no frame came after it.
    [[nodiscard]] double lastValueDelay() const { return frames.empty() ? -1 : frames.back() - lastMotion; }
};

/// Presses on the handle at `x`, moves the pointer `direction` × `options.pixels` at each interval, reads the screen
/// between the motions and until it rests, and lets go.
DragRun dragOnce(Display* display, ScreenRect& screen, const Options& options, int x, int direction) {
    std::vector<char> shown(screen.bytes());
    std::memcpy(shown.data(), screen.read(), shown.size());
    XTestFakeMotionEvent(display, -1, x, options.pressY, CurrentTime);
    XFlush(display);
    rest(screen, shown, options);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    rest(screen, shown, options);

    DragRun run;
    run.moving = options.moves * options.intervalMs;
    const auto start = Clock::now();
    run.start = Milliseconds(start.time_since_epoch()).count();
    const auto since = [&start](Clock::time_point time) { return Milliseconds(time - start).count(); };
    const auto look = [&] {
        if (const char* now = screen.read(); std::memcmp(now, shown.data(), shown.size()) != 0) {
            std::memcpy(shown.data(), now, shown.size());
            run.frames.push_back(since(Clock::now()));
        }
    };
    const auto pollPause = std::chrono::microseconds(options.pollMicroseconds);
    for (int move = 1; move <= options.moves; ++move) {
        x += direction * options.pixels;
        XTestFakeMotionEvent(display, -1, x, options.pressY, CurrentTime);
        XFlush(display);
        run.lastMotion = since(Clock::now());
        // Each motion is due on the interval's grid from the first, however long a read takes.
        const auto due = start + std::chrono::duration_cast<Clock::duration>(Milliseconds(move * options.intervalMs));
        while (Clock::now() + pollPause < due) {
            std::this_thread::sleep_for(pollPause);
            look();
        }
        std::this_thread::sleep_until(due);
    }
    const auto giveUp =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(Milliseconds(options.giveUpMs + options.restMs));
    auto still = Clock::now();
    while (Milliseconds(Clock::now() - still).count() < options.restMs && Clock::now() < giveUp) {
        std::this_thread::sleep_for(pollPause);
        const std::size_t before = run.frames.size();
        look();
        if (run.frames.size() != before)
            still = Clock::now();
    }
    if (options.verify) {
        // A motion there and back, with the handle still held, brings the slider to the same position and so to the
        // same value, which is then drawn again. (Arrow keys would not: after a drag they move to the nearest
        // rounded value.)
        const std::vector<char> rested = shown;
        XTestFakeMotionEvent(display, -1, x + direction * options.pixels, options.pressY, CurrentTime);
        XFlush(display);
        rest(screen, shown, options);
        XTestFakeMotionEvent(display, -1, x, options.pressY, CurrentTime);
        XFlush(display);
        rest(screen, shown, options);
        run.verified = shown == rested;
    }
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    rest(screen, shown, options);
    return run;
}

/// Holds `key` from a still picture for `options.moves` presses, repeated by the X server every interval, and reads
/// the screen meanwhile and until it rests; `lastMotion` is the release.
DragRun holdOnce(Display* display, ScreenRect& screen, const Options& options, KeyCode key) {
    std::vector<char> shown(screen.bytes());
    rest(screen, shown, options);
    DragRun run;
    run.moving = (options.moves - 0.5) * options.intervalMs;
    const auto start = Clock::now();
    run.start = Milliseconds(start.time_since_epoch()).count();
    const auto since = [&start](Clock::time_point time) { return Milliseconds(time - start).count(); };
    const auto pollPause = std::chrono::microseconds(options.pollMicroseconds);
    const auto look = [&] {
        if (const char* now = screen.read(); std::memcmp(now, shown.data(), shown.size()) != 0) {
            std::memcpy(shown.data(), now, shown.size());
            run.frames.push_back(since(Clock::now()));
        }
    };
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XFlush(display);
    const auto release = start + std::chrono::duration_cast<Clock::duration>(Milliseconds(run.moving));
    while (Clock::now() + pollPause < release) {
        std::this_thread::sleep_for(pollPause);
        look();
    }
    std::this_thread::sleep_until(release);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XFlush(display);
    run.lastMotion = since(Clock::now());
    const auto giveUp =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(Milliseconds(options.giveUpMs + options.restMs));
    auto still = Clock::now();
    while (Milliseconds(Clock::now() - still).count() < options.restMs && Clock::now() < giveUp) {
        std::this_thread::sleep_for(pollPause);
        const std::size_t before = run.frames.size();
        look();
        if (run.frames.size() != before)
            still = Clock::now();
    }
    return run;
}

/// Holds the up key and the down key in turn, run after run, and prints each run and their medians.
void timeHeldKeys(Display* display, ScreenRect& screen, const Options& options) {
    const auto interval = static_cast<unsigned>(std::lround(options.intervalMs));
    // The first repeat comes an interval after the press, as each one after it.
    if (!XkbSetAutoRepeatRate(display, XkbUseCoreKbd, interval, interval)) {
        std::fprintf(stderr, "the X server does not repeat keys at a rate that it is given\n");
        return;
    }
    XAutoRepeatOn(display);
    const KeyCode upKey = XKeysymToKeycode(display, XStringToKeysym(options.up.c_str()));
    const KeyCode downKey = XKeysymToKeycode(display, XStringToKeysym(options.down.c_str()));
    std::vector<double> frames, gaps, firsts, lasts;
    for (int index = 0; index < options.runs; ++index) {
        const DragRun run = holdOnce(display, screen, options, index % 2 == 0 ? upKey : downKey);
        frames.push_back(run.framesWhileMoving());
        gaps.push_back(run.largestGap());
        firsts.push_back(run.firstFrame());
        lasts.push_back(run.lastValueDelay());
        std::printf("run %d: %d presses every %.1f ms, %d frames while held, largest gap %.1f ms, first after %.1f ms, "
                    "last %.1f ms after the release\n",
                    index + 1, options.moves, options.intervalMs, run.framesWhileMoving(), run.largestGap(),
                    run.firstFrame(), run.lastValueDelay());
        if (options.trace) {
            std::fprintf(stderr, "frames from %.2f ms on the steady clock:", run.start);
            for (const double time : run.frames)
                std::fprintf(stderr, " %.1f", time);
            std::fprintf(stderr, "\n");
        }
    }
    std::printf("runs %d: median %.0f frames while held (%.0f ms), largest gap median %.1f worst %.1f ms, first after "
                "%.1f ms, last value after %.1f ms (worst %.1f)\n",
                options.runs, median(frames), (options.moves - 0.5) * options.intervalMs, median(gaps),
                std::ranges::max(gaps), median(firsts), median(lasts), std::ranges::max(lasts));
}

/// Drags back and forth, run after run, and prints each run and their medians.
void timeDrags(Display* display, ScreenRect& screen, const Options& options) {
    std::vector<double> frames, gaps, firsts, lasts;
    int verified = 0;
    int x = options.pressX;
    for (int index = 0; index < options.runs; ++index) {
        const int direction = index % 2 == 0 ? 1 : -1;
        const DragRun run = dragOnce(display, screen, options, x, direction);
        // The handle keeps its hold on the pointer, so the next run takes it where this one let go.
        x += direction * options.pixels * options.moves;
        frames.push_back(run.framesWhileMoving());
        gaps.push_back(run.largestGap());
        firsts.push_back(run.firstFrame());
        lasts.push_back(run.lastValueDelay());
        verified += run.verified;
        std::printf("run %d: %d motions every %.1f ms, %d frames while moving, largest gap %.1f ms, first after %.1f "
                    "ms, last %.1f ms after the last motion%s\n",
                    index + 1, options.moves, options.intervalMs, run.framesWhileMoving(), run.largestGap(),
                    run.firstFrame(), run.lastValueDelay(),
                    options.verify ? (run.verified ? ", drawn again alike" : ", DRAWN AGAIN DIFFERENTLY") : "");
        if (options.trace) {
            std::fprintf(stderr, "frames from %.2f ms on the steady clock:", run.start);
            for (const double time : run.frames)
                std::fprintf(stderr, " %.1f", time);
            std::fprintf(stderr, "\n");
        }
    }
    std::printf("runs %d: median %.0f frames while moving (%.0f ms), largest gap median %.1f worst %.1f ms, first "
                "after %.1f ms, last value after %.1f ms (worst %.1f)",
                options.runs, median(frames), options.moves * options.intervalMs, median(gaps), std::ranges::max(gaps),
                median(firsts), median(lasts), std::ranges::max(lasts));
    if (options.verify)
        std::printf(", %d of %d drawn again alike", verified, options.runs);
    std::printf("\n");
}

/// The share of a frame's pixels that may differ from the sharp picture of a zoom by more than a little and still be
/// that picture: drawn again for another area, its antialiased edges may differ where a stretched one differs widely.
constexpr double kSharpDifference = 0.002;

/// Whether two frames differ in fewer than `kSharpDifference` of their pixels by more than a few levels of a channel.
bool nearlyEqual(const std::vector<char>& one, const std::vector<char>& other) {
    std::size_t differing = 0;
    const std::size_t pixels = one.size() / 4;
    for (std::size_t index = 0; index < pixels; ++index) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            const int a = static_cast<unsigned char>(one[4 * index + channel]);
            const int b = static_cast<unsigned char>(other[4 * index + channel]);
            if (std::abs(a - b) > 24) {
                ++differing;
                break;
            }
        }
    }
    return double(differing) < kSharpDifference * double(pixels);
}

void clickWheel(Display* display) {
    XTestFakeButtonEvent(display, 4, True, CurrentTime);
    XTestFakeButtonEvent(display, 4, False, CurrentTime);
    XFlush(display);
}

/// Fits the page to the window with Ctrl+0 and waits for the picture to rest.
void fitPage(Display* display, ScreenRect& screen, std::vector<char>& shown, const Options& options) {
    const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
    const KeyCode zero = XKeysymToKeycode(display, XK_0);
    XTestFakeKeyEvent(display, control, True, CurrentTime);
    pressKey(display, zero);
    XTestFakeKeyEvent(display, control, False, CurrentTime);
    XFlush(display);
    rest(screen, shown, options);
}

/// Turns the wheel notch by notch, then at the interval, run after run, and prints which frames were sharp.
void timeWheel(Display* display, ScreenRect& screen, const Options& options) {
    std::vector<double> sharpCounts, gaps, firsts, lasts;
    std::vector<char> shown(screen.bytes());
    std::memcpy(shown.data(), screen.read(), shown.size());
    XTestFakeMotionEvent(display, -1, options.pressX, options.pressY, CurrentTime);
    XFlush(display);
    for (int index = 0; index < options.runs; ++index) {
        fitPage(display, screen, shown, options);
        std::vector<std::vector<char>> sharp;
        for (int notch = 0; notch < options.moves; ++notch) {
            clickWheel(display);
            const auto giveUp =
                Clock::now() + std::chrono::duration_cast<Clock::duration>(Milliseconds(options.giveUpMs));
            while (std::memcmp(screen.read(), shown.data(), shown.size()) == 0 && Clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::microseconds(options.pollMicroseconds));
            std::memcpy(shown.data(), screen.read(), shown.size());
            if (notch > 0)
                sharp.push_back(shown);  // The zoom before, stretched by a notch; at the first, the page at rest.
            rest(screen, shown, options);
            sharp.push_back(shown);
        }
        fitPage(display, screen, shown, options);

        std::vector<std::pair<double, std::vector<char>>> frames;
        const auto start = Clock::now();
        const auto since = [&start](Clock::time_point time) { return Milliseconds(time - start).count(); };
        const auto look = [&] {
            if (const char* now = screen.read(); std::memcmp(now, shown.data(), shown.size()) != 0) {
                std::memcpy(shown.data(), now, shown.size());
                frames.emplace_back(since(Clock::now()), shown);
            }
        };
        const auto pollPause = std::chrono::microseconds(options.pollMicroseconds);
        double lastNotch = 0;
        for (int notch = 1; notch <= options.moves; ++notch) {
            clickWheel(display);
            lastNotch = since(Clock::now());
            const auto due =
                start + std::chrono::duration_cast<Clock::duration>(Milliseconds(notch * options.intervalMs));
            while (Clock::now() + pollPause < due) {
                std::this_thread::sleep_for(pollPause);
                look();
            }
            std::this_thread::sleep_until(due);
        }
        auto still = Clock::now();
        while (Milliseconds(Clock::now() - still).count() < options.restMs) {
            std::this_thread::sleep_for(pollPause);
            const std::size_t before = frames.size();
            look();
            if (frames.size() != before)
                still = Clock::now();
        }

        const double turning = options.moves * options.intervalMs;
        std::vector<double> sharpTimes;
        for (const auto& [time, frame] : frames)
            if (std::ranges::any_of(sharp,
                                    [&frame](const std::vector<char>& each) { return nearlyEqual(frame, each); }))
                sharpTimes.push_back(time);
        const bool endsSharp = !frames.empty() && nearlyEqual(frames.back().second, sharp.back());
        const int whileTurning =
            int(std::ranges::count_if(sharpTimes, [turning](double time) { return time < turning; }));
        const double gap = largestGapBefore(sharpTimes, turning);
        const double first = sharpTimes.empty() ? -1 : sharpTimes.front();
        const double last = endsSharp ? frames.back().first - lastNotch : -1;
        sharpCounts.push_back(whileTurning);
        gaps.push_back(gap);
        firsts.push_back(first);
        lasts.push_back(last);
        std::printf("run %d: %d notches every %.1f ms, %zu frames, %d sharp while turning, largest gap %.1f ms, first "
                    "sharp after %.1f ms, last zoom's %.1f ms after the last notch%s\n",
                    index + 1, options.moves, options.intervalMs, frames.size(), whileTurning, gap, first, last,
                    endsSharp ? "" : ", NOT THE LAST ZOOM'S SHARP PICTURE AT REST");
        if (options.trace) {
            std::fprintf(stderr, "frames from %.2f ms on the steady clock (s: sharp):",
                         Milliseconds(start.time_since_epoch()).count());
            for (const auto& [time, frame] : frames)
                std::fprintf(stderr, " %.1f%s", time,
                             std::ranges::find(sharpTimes, time) != sharpTimes.end() ? "s" : "");
            std::fprintf(stderr, "\n");
        }
    }
    std::printf("runs %d: median %.0f sharp frames while turning (%.0f ms), largest gap median %.1f worst %.1f ms, "
                "first sharp after %.1f ms, last zoom after %.1f ms (worst %.1f)\n",
                options.runs, median(sharpCounts), options.moves * options.intervalMs, median(gaps),
                std::ranges::max(gaps), median(firsts), median(lasts), std::ranges::max(lasts));
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: penloom-window-latency --rect X,Y,W,H [--span N] [--steps N] [--up KEY] "
                             "[--down KEY] [--rest MS] [--poll US] [--trace]\n"
                             "       penloom-window-latency --rect X,Y,W,H --drag X,Y [--interval MS] [--moves N] "
                             "[--pixels N] [--runs N] [--verify] [--rest MS] [--poll US] [--trace]\n"
                             "       penloom-window-latency --rect X,Y,W,H --hold MS [--moves N] [--runs N] [--up KEY] "
                             "[--down KEY] [--rest MS] [--poll US] [--trace]\n"
                             "       penloom-window-latency --rect X,Y,W,H --wheel X,Y [--interval MS] [--moves N] "
                             "[--runs N] [--rest MS] [--poll US] [--trace]\n");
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
    {
        ScreenRect screen(display, options);
        if (options.wheel)
            timeWheel(display, screen, options);
        else if (options.drags)
            timeDrags(display, screen, options);
        else if (options.holds)
            timeHeldKeys(display, screen, options);
        else
            timeKeySteps(display, screen, options);
    }
    XCloseDisplay(display);
    return 0;
}
