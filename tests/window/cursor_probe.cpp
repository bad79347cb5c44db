// Prints the pointer's current cursor image as the X server shows it: "width height xhot yhot hash",
// so a real-window test can tell the game's arrow from the root window's cross.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdint>
#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cursor-probe: cannot open the display\n");
        return 1;
    }
    int event = 0, error = 0;
    XFixesCursorImage* image = XFixesQueryExtension(display, &event, &error) ? XFixesGetCursorImage(display) : nullptr;
    if (!image) {
        std::fprintf(stderr, "cursor-probe: the server gives no cursor image\n");
        return 1;
    }
    uint64_t hash = 1469598103934665603ull;
    for (int i = 0; i < image->width * image->height; ++i) hash = (hash ^ (image->pixels[i] & 0xFFFFFFFFu)) * 1099511628211ull;
    std::printf("%d %d %d %d %016llx\n", image->width, image->height, image->xhot, image->yhot,
                static_cast<unsigned long long>(hash));
    XFree(image);
    XCloseDisplay(display);
    return 0;
}
