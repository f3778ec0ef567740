// splash-timer PROGRAM [ARGUMENT...]: starts the program on the current X display and prints the milliseconds until
// the middle of the screen is lit, then ends the program. Start it on an empty display, such as a fresh Xvfb.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

constexpr int kSide = 200;
constexpr int kStride = 4;
/// Lit samples out of the (200 / 4)^2 that make the screen count as showing a picture.
constexpr int kLitSamples = 500;
constexpr auto kGiveUpAfter = std::chrono::seconds(10);

int CountLitSamples(Display* display, Window root, int width, int height)
{
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(display, root, width / 2 - kSide / 2, height / 2 - kSide / 2, kSide, kSide, AllPlanes, ZPixmap),
        destroy);
    int lit = 0;
    for (int y = 0; image && y < kSide; y += kStride) {
        for (int x = 0; x < kSide; x += kStride)
            lit += (XGetPixel(image.get(), x, y) & 0xFFFFFF) != 0 ? 1 : 0;
    }
    return lit;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: splash-timer PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "splash-timer: there is no display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const int width = DisplayWidth(display, DefaultScreen(display));
    const int height = DisplayHeight(display, DefaultScreen(display));

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int status = 1;
    for (;;) {
        const auto waited = std::chrono::steady_clock::now() - start;
        if (CountLitSamples(display, root, width, height) >= kLitSamples) {
            std::printf("%lld\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()));
            status = 0;
            break;
        }
        if (waited > kGiveUpAfter || waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "splash-timer: nothing showed\n");
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return status;
}
