// SDL2 backend: turns SDL events into the game's window messages and shows finished frames.
#include "platform/sdl/sdl_platform.h"

#include "platform/row_hash.h"

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif
#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/frame_schedule.h"

namespace platform {

namespace {

// Runs an action with standard error sent to /dev/null: the sound libraries that SDL tries in turn
// print their own complaints there when no device answers, and the game says it once, plainly.
template <typename Action>
void WithoutLibraryNoise(Action action) {
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && devNull >= 0) dup2(devNull, STDERR_FILENO);
    action();
    std::fflush(stderr);
    if (saved >= 0) dup2(saved, STDERR_FILENO), close(saved);
    if (devNull >= 0) close(devNull);
}

// The caption as compound text for the legacy window name: ASCII as it is, everything else as
// JIS X 0208 in the right half (the EUC-JP bytes after one designation). Empty when the caption holds
// a character outside those two sets.
std::string CompoundTextOf(const char* utf8) {
    iconv_t cd = iconv_open("EUC-JP", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return {};
    std::string in(utf8), euc(in.size() * 2 + 4, '\0');
    char* from = in.data();
    char* to = euc.data();
    size_t fromLeft = in.size(), toLeft = euc.size();
    const bool converted = iconv(cd, &from, &fromLeft, &to, &toLeft) != static_cast<size_t>(-1) && fromLeft == 0;
    iconv_close(cd);
    if (!converted) return {};
    euc.resize(euc.size() - toLeft);
    std::string text;
    bool designated = false;
    for (unsigned char c : euc) {
        if (c == 0x8E || c == 0x8F) return {};  // half-width kana or JIS X 0212: not this simple form
        if (c >= 0xA1 && !designated) text += "\x1b$)B", designated = true;
        text += static_cast<char>(c);
    }
    return text;
}

// The legacy window name, read by window managers that do not know the UTF-8 one (SDL writes the
// UTF-8 bytes there as if they were Latin-1).
void SetLegacyWindowName(SDL_Window* window, const char* caption) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    std::string text = CompoundTextOf(caption);
    if (text.empty()) return;
    XTextProperty name{};
    name.value = reinterpret_cast<unsigned char*>(text.data());
    name.encoding = XInternAtom(info.info.x11.display, "COMPOUND_TEXT", False);
    name.format = 8;
    name.nitems = text.size();
    XSetWMName(info.info.x11.display, info.info.x11.window, &name);
    XSetWMIconName(info.info.x11.display, info.info.x11.window, &name);
#else
    (void)window;
    (void)caption;
#endif
}

// The virtual key codes the game knows; other keys are delivered with code 0 and do nothing.
uint32_t VirtualKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    default: break;
    }
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<uint32_t>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<uint32_t>('0' + (key - SDLK_0));
    return 0;
}

bool IsRealDisplayDriver(const char* driver) {
    if (!driver) return false;
    // A driver asked for by name is the user's choice; otherwise only drivers that show a window.
    if (const char* wanted = std::getenv("SDL_VIDEODRIVER"); wanted && *wanted) return true;
    return std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "wayland") == 0 ||
           std::strcmp(driver, "cocoa") == 0 || std::strcmp(driver, "windows") == 0;
}

// Brings up the video subsystem on a driver that shows a window: the one named in SDL_VIDEODRIVER,
// else X11 when DISPLAY is set, then Wayland when WAYLAND_DISPLAY is. A busy X server refuses or
// resets new connections for a moment when many clients connect at once, so each driver is tried
// again for a few seconds. On failure, cause says what could not be reached.
bool OpenVideo(std::string& cause) {
    struct Candidate {
        const char* driver;
        const char* what;  // the display it connects to, for the message
    };
    std::vector<Candidate> candidates;
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wanted && *wanted) {
        candidates.push_back({wanted, wanted});
    } else {
        if (x11 && *x11) candidates.push_back({"x11", x11});
        if (wayland && *wayland) candidates.push_back({"wayland", wayland});
    }
    constexpr int kAttempts = 8;  // about 4.5 s in all
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (attempt > 0) SDL_Delay(static_cast<Uint32>(std::min(50 << attempt, 1000)));
        for (const Candidate& c : candidates) {
            SDL_ClearError();
            SDL_SetHint(SDL_HINT_VIDEODRIVER, c.driver);
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
                if (IsRealDisplayDriver(SDL_GetCurrentVideoDriver())) return true;
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
            }
            std::string reason = SDL_GetError();
            if (wanted && *wanted)
                cause = "the video driver \"" + std::string(c.driver) + "\" did not start";
            else
                cause = std::string("cannot connect to the ") + (c.driver[0] == 'x' ? "X" : "Wayland") +
                        " display \"" + c.what + "\"";
            if (!reason.empty()) cause += " (" + reason + ")";
        }
    }
    cause += ", tried " + std::to_string(kAttempts) + " times";
    return false;
}

}  // namespace

struct SdlPlatform::Impl {
    SDL_Window* window = nullptr;
    SDL_AudioDeviceID audio = 0;
    SDL_AudioSpec audioSpec{};
    bool invalidated = false;
    bool quit = false;
    int exitCode = 0;
    Uint64 startCounter = 0;
    SDL_Cursor* arrow = nullptr;
    bool timerRunning = false;
    FrameSchedule schedule;
    std::vector<uint64_t> rowHashes;  // window formats other than the frame's: hashes of the rows shown
    bool fullRepaint = true;          // the window lost its contents (exposed): send everything
    // Each WAV image converted once to the device format, keyed by its address.
    std::map<const uint8_t*, std::vector<uint8_t>> converted;
};

SdlPlatform::SdlPlatform() : impl_(std::make_unique<Impl>()) {}

SdlPlatform::~SdlPlatform() {
    if (impl_->audio) SDL_CloseAudioDevice(impl_->audio);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    if (impl_->arrow) SDL_FreeCursor(impl_->arrow);
    SDL_Quit();
}

bool SdlPlatform::Start() {
    // The frame is composed in software; a GL path would only add cost for one upload per frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Without capture, the window stops seeing the pointer where it leaves, as the game expects.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!(wanted && *wanted) && !(x11 && *x11) && !(wayland && *wayland)) {
        std::fprintf(stderr, "numorika: there is no display to open the game's window on (DISPLAY is not set)\n");
        return false;
    }
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "numorika: cannot start SDL's timer and events (%s)\n", SDL_GetError());
        return false;
    }
    if (std::string cause; !OpenVideo(cause)) {
        std::fprintf(stderr, "numorika: there is no display to open the game's window on: %s\n", cause.c_str());
        return false;
    }
    impl_->startCounter = SDL_GetPerformanceCounter();

    // No sound device: the game plays silently, and says so in one line.
    WithoutLibraryNoise([&] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        impl_->audio = SDL_OpenAudioDevice(nullptr, 0, &want, &impl_->audioSpec, SDL_AUDIO_ALLOW_ANY_CHANGE);
    });
    if (impl_->audio)
        SDL_PauseAudioDevice(impl_->audio, 0);
    else
        std::fprintf(stderr, "numorika: no sound device could be opened; the game plays without sound\n");
    // A failed sound device leaves its error behind; it must not be quoted for a later failure.
    SDL_ClearError();
    return true;
}

bool SdlPlatform::CreateWindow(const char* caption, int x, int y, int clientWidth, int clientHeight,
                               const Surface* icon) {
    SDL_ClearError();
    impl_->window = SDL_CreateWindow(caption, x, y, clientWidth, clientHeight, SDL_WINDOW_HIDDEN);
    if (!impl_->window) {
        const char* reason = SDL_GetError();
        std::fprintf(stderr, "numorika: cannot create the window (%s)\n", *reason ? reason : "SDL gave no reason");
        return false;
    }
    if (icon && icon->width > 0) {
        if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon->pixels.data()), icon->width,
                                                                icon->height, 32, icon->width * 4, SDL_PIXELFORMAT_RGB888)) {
            SDL_SetWindowIcon(impl_->window, s);
            SDL_FreeSurface(s);
        }
    }
    SetLegacyWindowName(impl_->window, caption);
    // The standard arrow, not whatever the root window shows.
    impl_->arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (impl_->arrow) SDL_SetCursor(impl_->arrow);
    WndProc(Msg::Create, 0, 0);
    SDL_ShowWindow(impl_->window);
    // The position is that of the outer frame; once the frame exists, move the client area inside it.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(impl_->window, &top, &left, &bottom, &right) == 0 && (top || left))
        SDL_SetWindowPosition(impl_->window, x + left, y + top);
    impl_->invalidated = true;
    return true;
}

int SdlPlatform::Run() {
    SDL_Event e;
    while (!impl_->quit) {
        // A tick that is due comes first, so a stream of input cannot hold the frames back; ticks
        // missed meanwhile are dropped, so at most one waits.
        if (impl_->timerRunning && impl_->schedule.Wake(NowUs())) {
            WndProc(Msg::Timer, 0, 0);
            continue;
        }
        // Wait for something to do, at most until the next tick; when a repaint is due and nothing
        // else waits, paint.
        bool got = false;
        if (impl_->invalidated)
            got = SDL_PollEvent(&e);
        else if (impl_->timerRunning)
            got = SDL_WaitEventTimeout(&e, std::max(1, impl_->schedule.WaitMs(NowUs())));
        else
            got = SDL_WaitEvent(&e);
        if (!got) {
            if (!impl_->invalidated) continue;
            impl_->invalidated = false;
            WndProc(Msg::Paint, impl_->fullRepaint ? 0 : kPaintIfChanged, 0);
            continue;
        }
        switch (e.type) {
        case SDL_QUIT: WndProc(Msg::Destroy, 0, 0); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) WndProc(Msg::NcMouseMove, 0, 0);
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                impl_->fullRepaint = true;
                impl_->invalidated = true;
            }
            break;
        case SDL_MOUSEMOTION: {
            // Leaving the window, SDL first reports a motion clamped to the edge; that is not a real
            // position over the game, so it is dropped when the leave event follows it.
            SDL_PumpEvents();
            SDL_Event next[8];
            int n = SDL_PeepEvents(next, 8, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
            bool leaving = false;
            for (int i = 0; i < n; ++i)
                if (next[i].window.event == SDL_WINDOWEVENT_LEAVE) leaving = true;
            if (!leaving) WndProc(Msg::MouseMove, 0, MakePointParam(e.motion.x, e.motion.y));
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            uint32_t point = MakePointParam(e.button.x, e.button.y);
            if (e.button.button == SDL_BUTTON_LEFT) WndProc(down ? Msg::LButtonDown : Msg::LButtonUp, 0, point);
            if (e.button.button == SDL_BUTTON_RIGHT) WndProc(down ? Msg::RButtonDown : Msg::RButtonUp, 0, point);
            break;
        }
        case SDL_KEYDOWN: WndProc(Msg::KeyDown, VirtualKey(e.key.keysym.sym), 0); break;
        default: break;
        }
    }
    return impl_->exitCode;
}

void SdlPlatform::DesktopSize(int& width, int& height) {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        width = mode.w;
        height = mode.h;
    } else {
        width = height = 0;
    }
}

void SdlPlatform::WindowPosition(int& x, int& y) {
    x = y = 0;
    if (!impl_->window) return;
    SDL_GetWindowPosition(impl_->window, &x, &y);
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(impl_->window, &top, &left, &bottom, &right) == 0) {
        x -= left;
        y -= top;
    }
}

void SdlPlatform::Invalidate() { impl_->invalidated = true; }

void SdlPlatform::Present(const Surface& frame, int width, int height) {
    if (!impl_->window || width <= 0 || height <= 0) return;
    SDL_Surface* target = SDL_GetWindowSurface(impl_->window);
    if (!target) return;
    const bool fullRepaint = impl_->fullRepaint;
    impl_->fullRepaint = false;
    if (target->format->format == SDL_PIXELFORMAT_RGB888 && target->w >= width && target->h >= height) {
        // The window's own pixels are in the frame's format and hold the last presented frame: each
        // 64-pixel part of a row is compared with them and copied only when it differs, one pass with no
        // conversion. A frame that tracks what was written since it was last presented has only those
        // parts compared. The window is sent the rectangles of the parts that changed, rows with the
        // same changed parts together; when they are too many to send one by one, the band they span.
        constexpr int kMaxRects = 32;
        SDL_Rect rects[kMaxRects];
        int count = 0, first = height, last = -1;
        bool tooMany = false;
        uint32_t runMask = 0;
        int runTop = 0;
        auto endRun = [&](int bottom) {
            for (uint32_t m = runMask; m && !tooMany;) {
                const int c0 = std::countr_zero(m);
                const int c1 = c0 + std::countr_one(m >> c0);
                m = c1 >= 32 ? 0 : m & ~((1u << c1) - 1);
                const int x0 = c0 * kTouchChunk, x1 = c1 >= 32 ? width : std::min(width, c1 * kTouchChunk);
                if (count == kMaxRects) tooMany = true;
                else rects[count++] = SDL_Rect{x0, runTop, x1 - x0, bottom - runTop};
            }
        };
        const bool marked = !fullRepaint && frame.unpresented.size() >= static_cast<size_t>(height);
        for (int y = 0; y < height; ++y) {
            const Pixel* from = &frame.pixels[static_cast<size_t>(y) * frame.width];
            uint8_t* to = static_cast<uint8_t*>(target->pixels) + static_cast<ptrdiff_t>(y) * target->pitch;
            uint32_t m = marked ? frame.unpresented[static_cast<size_t>(y)] : ~0u;
            uint32_t changed = 0;
            while (m) {
                const int c = std::countr_zero(m);
                m &= m - 1;
                const int x0 = c * kTouchChunk, x1 = c == 31 ? width : std::min(width, (c + 1) * kTouchChunk);
                if (x0 >= x1) continue;
                const size_t bytes = static_cast<size_t>(x1 - x0) * 4;
                if (!fullRepaint && std::memcmp(to + x0 * 4, from + x0, bytes) == 0) continue;
                std::memcpy(to + x0 * 4, from + x0, bytes);
                changed |= 1u << c;
            }
            if (changed != runMask) {
                endRun(y);
                runMask = changed, runTop = y;
            }
            if (!changed) continue;
            first = std::min(first, y);
            last = y;
        }
        endRun(height);
        impl_->rowHashes.clear();
        if (last < 0) return;
        if (tooMany) {
            rects[0] = SDL_Rect{0, first, width, last - first + 1};
            count = 1;
        }
        SDL_UpdateWindowSurfaceRects(impl_->window, rects, count);
        return;
    }
    // Another window format: only the band of rows whose hashes changed is converted and sent.
    const ChangedBand changed = FindChangedBand(impl_->rowHashes, frame, width, height, fullRepaint);
    const int first = changed.first, last = changed.last;
    if (last < 0) return;
    SDL_ConvertPixels(width, last - first + 1, SDL_PIXELFORMAT_RGB888, &frame.pixels[static_cast<size_t>(first) * frame.width],
                      frame.width * 4, target->format->format,
                      static_cast<uint8_t*>(target->pixels) + static_cast<ptrdiff_t>(first) * target->pitch, target->pitch);
    SDL_Rect band{0, first, width, last - first + 1};
    SDL_UpdateWindowSurfaceRects(impl_->window, &band, 1);
}

// The message loop keeps the schedule itself: it sleeps until the next tick, so ticks fall on the
// 1/64 s grid from the moment the timer was set, without drift and without a timer thread.
void SdlPlatform::SetFrameTimer(int periodMs) {
    impl_->schedule.Start(periodMs, NowUs());
    impl_->timerRunning = true;
}

void SdlPlatform::KillFrameTimer() { impl_->timerRunning = false; }

int64_t SdlPlatform::NowUs() const {
    const Uint64 elapsed = SDL_GetPerformanceCounter() - impl_->startCounter;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    return static_cast<int64_t>(elapsed / frequency * 1000000 + elapsed % frequency * 1000000 / frequency);
}

void SdlPlatform::PostQuit(int exitCode) {
    impl_->quit = true;
    impl_->exitCode = exitCode;
}

void SdlPlatform::MessageBox(const char* caption, const char* text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, nullptr) != 0)
        std::fprintf(stderr, "%s: %s\n", caption, text);
    // Input that arrived while the box was up belongs to it, not to the game.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
}

void SdlPlatform::PlayWav(const uint8_t* image, size_t size, bool noStop) {
    if (!impl_->audio) return;
    auto it = impl_->converted.find(image);
    if (it == impl_->converted.end()) {
        std::vector<uint8_t> pcm;
        SDL_AudioSpec wavFormat{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (SDL_LoadWAV_RW(SDL_RWFromConstMem(image, static_cast<int>(size)), 1, &wavFormat, &buffer, &length)) {
            SDL_AudioCVT cvt;
            const SDL_AudioSpec& dev = impl_->audioSpec;
            if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, dev.format, dev.channels, dev.freq) >= 0) {
                pcm.resize(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
                std::memcpy(pcm.data(), buffer, length);
                cvt.buf = pcm.data();
                cvt.len = static_cast<int>(length);
                if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0)
                    pcm.resize(cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length);
                else
                    pcm.clear();
            }
            SDL_FreeWAV(buffer);
        }
        it = impl_->converted.emplace(image, std::move(pcm)).first;
    }
    const std::vector<uint8_t>& pcm = it->second;
    if (pcm.empty()) return;
    // "Playing" means audio still queued for the device.
    if (noStop && SDL_GetQueuedAudioSize(impl_->audio) > 0) return;
    SDL_ClearQueuedAudio(impl_->audio);
    SDL_QueueAudio(impl_->audio, pcm.data(), static_cast<Uint32>(pcm.size()));
}

uint32_t SdlPlatform::TickMs() { return SDL_GetTicks(); }

uint32_t SdlPlatform::ProcessMs() {
    return static_cast<uint32_t>((SDL_GetPerformanceCounter() - impl_->startCounter) * 1000 / SDL_GetPerformanceFrequency());
}

}  // namespace platform
