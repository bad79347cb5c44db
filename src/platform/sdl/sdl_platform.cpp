// SDL2 backend: turns SDL events into the game's window messages and shows finished frames.
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace platform {

namespace {

// Our own event for a timer tick; at most one waits in the queue at a time.
Uint32 timerEventType = 0;
std::atomic<bool> tickPending{false};

Uint32 OnTimer(Uint32 interval, void*) {
    if (!tickPending.exchange(true)) {
        SDL_Event e{};
        e.type = timerEventType;
        SDL_PushEvent(&e);
    }
    return interval;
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

// A 64-bit hash of one row in four independent lanes, so the multiplies overlap.
uint64_t RowHash(const uint32_t* pixels, int count) {
    constexpr uint64_t k = 0x9E3779B97F4A7C15ull;
    uint64_t lane[4] = {1, 2, 3, 4};
    int i = 0;
    for (; i + 8 <= count; i += 8)
        for (int j = 0; j < 4; ++j) {
            uint64_t word = uint64_t(pixels[i + 2 * j]) << 32 | pixels[i + 2 * j + 1];
            lane[j] = (lane[j] ^ word) * k;
        }
    for (; i < count; ++i) lane[0] = (lane[0] ^ pixels[i]) * k;
    uint64_t h = lane[0] ^ (lane[1] >> 7) ^ (lane[2] << 13) ^ (lane[3] >> 29) ^ (lane[1] * k) ^ (lane[3] * (k + 2));
    return h ^ (h >> 31);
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
    SDL_TimerID timer = 0;
    SDL_AudioDeviceID audio = 0;
    SDL_AudioSpec audioSpec{};
    bool invalidated = false;
    bool quit = false;
    int exitCode = 0;
    Uint64 startCounter = 0;
    std::vector<uint64_t> rowHashes;  // of the rows the window shows, so unchanged rows are not sent again
    bool fullRepaint = true;          // the window lost its contents (exposed): send everything
    // Each WAV image converted once to the device format, keyed by its address.
    std::map<const uint8_t*, std::vector<uint8_t>> converted;
};

SdlPlatform::SdlPlatform() : impl_(std::make_unique<Impl>()) {}

SdlPlatform::~SdlPlatform() {
    if (impl_->timer) SDL_RemoveTimer(impl_->timer);
    if (impl_->audio) SDL_CloseAudioDevice(impl_->audio);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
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
    timerEventType = SDL_RegisterEvents(1);

    // No sound device: the game plays silently.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        impl_->audio = SDL_OpenAudioDevice(nullptr, 0, &want, &impl_->audioSpec, SDL_AUDIO_ALLOW_ANY_CHANGE);
        if (impl_->audio) SDL_PauseAudioDevice(impl_->audio, 0);
    }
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
        // Wait for something to do; when a repaint is due and nothing else waits, paint.
        bool got = impl_->invalidated ? SDL_PollEvent(&e) : SDL_WaitEvent(&e);
        if (!got) {
            impl_->invalidated = false;
            WndProc(Msg::Paint, impl_->fullRepaint ? 0 : kPaintIfChanged, 0);
            continue;
        }
        if (e.type == timerEventType) {
            tickPending = false;
            WndProc(Msg::Timer, 0, 0);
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
    // An idle game repaints the same frame a hundred times a second. Only the band of rows that
    // changed since the last presented frame is converted and sent; an unchanged frame costs one pass
    // over its pixels to hash them, instead of a comparison against a stored copy.
    std::vector<uint64_t>& hashes = impl_->rowHashes;
    if (hashes.size() != static_cast<size_t>(height)) hashes.assign(static_cast<size_t>(height), 0), impl_->fullRepaint = true;
    int first = height, last = -1;
    for (int y = 0; y < height; ++y) {
        uint64_t h = RowHash(&frame.pixels[static_cast<size_t>(y) * frame.width], width);
        if (h != hashes[static_cast<size_t>(y)] || impl_->fullRepaint) {
            hashes[static_cast<size_t>(y)] = h;
            first = std::min(first, y);
            last = y;
        }
    }
    impl_->fullRepaint = false;
    if (last < 0) return;
    SDL_Surface* target = SDL_GetWindowSurface(impl_->window);
    if (!target) return;
    int rows = last - first + 1;
    SDL_ConvertPixels(width, rows, SDL_PIXELFORMAT_RGB888, &frame.pixels[static_cast<size_t>(first) * frame.width],
                      frame.width * 4, target->format->format,
                      static_cast<uint8_t*>(target->pixels) + static_cast<ptrdiff_t>(first) * target->pitch, target->pitch);
    SDL_Rect band{0, first, width, rows};
    SDL_UpdateWindowSurfaceRects(impl_->window, &band, 1);
}

void SdlPlatform::SetFrameTimer(int periodMs) {
    KillFrameTimer();
    impl_->timer = SDL_AddTimer(static_cast<Uint32>(periodMs), OnTimer, nullptr);
}

void SdlPlatform::KillFrameTimer() {
    if (impl_->timer) SDL_RemoveTimer(impl_->timer);
    impl_->timer = 0;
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
