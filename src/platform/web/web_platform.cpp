// Browser backend: html5.h events become the game's window messages; frames, sound, dialogs and the
// end of the game go to the page through web_library.js.
#include "platform/web/web_platform.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/host.h"

extern "C" {
// web_library.js
void numorika_web_setup_canvas(int width, int height, const char* caption);
void numorika_web_present(const uint8_t* rgba, int width, int top, int rows);
void numorika_web_play_wav(const uint8_t* image, size_t size, int noStop);
void numorika_web_message_box(const char* caption, const char* text);
void numorika_web_desktop_size(int* width, int* height);
void numorika_web_ended(int exitCode);
}

namespace platform {

namespace {

WebPlatform* web = nullptr;

// The virtual key codes the game knows, from the key's place on the keyboard; others are code 0.
uint32_t VirtualKey(const EmscriptenKeyboardEvent& e) {
    const char* code = e.code;
    if (!std::strcmp(code, "Enter") || !std::strcmp(code, "NumpadEnter")) return 13;
    if (!std::strcmp(code, "Escape")) return 27;
    if (!std::strncmp(code, "Key", 3) && code[3] >= 'A' && code[3] <= 'Z' && !code[4]) return static_cast<uint32_t>(code[3]);
    if (!std::strncmp(code, "Digit", 5) && code[5] >= '0' && code[5] <= '9' && !code[6]) return static_cast<uint32_t>(code[5]);
    return 0;
}

// The event's position in client pixels: the canvas may be shown at another size than its own.
// False for a point outside the canvas: while a button is held the browser goes on reporting the pointer
// to the canvas it was pressed on, but the game, like its desktop window, sees no motion and no release
// outside (it has the leave message instead).
bool ClientPoint(const EmscriptenMouseEvent& e, uint32_t& point) {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    if (e.targetX < 0 || e.targetY < 0 || e.targetX >= cssWidth || e.targetY >= cssHeight) return false;
    int x = std::min(static_cast<int>(std::floor(e.targetX * web->clientWidth / cssWidth)), web->clientWidth - 1);
    int y = std::min(static_cast<int>(std::floor(e.targetY * web->clientHeight / cssHeight)), web->clientHeight - 1);
    point = MakePointParam(x, y);
    return true;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
    if (!web->TakesInput()) return EM_TRUE;
    if (type == EMSCRIPTEN_EVENT_MOUSELEAVE) {
        web->Dispatch(Msg::NcMouseMove);
        return EM_TRUE;
    }
    uint32_t point = 0;
    if (!ClientPoint(*e, point)) return EM_TRUE;
    bool down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
    switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEMOVE: web->Dispatch(Msg::MouseMove, 0, point); break;
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
    case EMSCRIPTEN_EVENT_MOUSEUP:
        if (e->button == 0) web->Dispatch(down ? Msg::LButtonDown : Msg::LButtonUp, 0, point);
        if (e->button == 2) web->Dispatch(down ? Msg::RButtonDown : Msg::RButtonUp, 0, point);
        break;
    default: break;
    }
    return EM_TRUE;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void*) {
    if (e->ctrlKey || e->altKey || e->metaKey) return EM_FALSE;  // the browser's own shortcuts
    uint32_t key = VirtualKey(*e);
    if (web->TakesInput()) web->Dispatch(Msg::KeyDown, key, 0);
    return key != 0 ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    web->SetHidden(e->hidden);
    return EM_FALSE;
}

void OnTimeout(void*) { web->Tick(); }

}  // namespace

void WebPlatform::CreateWindow(const char* caption, int width, int height, const Surface*) {
    clientWidth = width;
    clientHeight = height;
    start_ = emscripten_get_now();
    numorika_web_setup_canvas(width, height, caption);
    EmscriptenVisibilityChangeEvent visibility{};
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS) hidden_ = visibility.hidden;
    WndProc(Msg::Create, 0, 0);
    created_ = true;
    emscripten_set_mousedown_callback("#canvas", nullptr, EM_FALSE, OnMouse);
    emscripten_set_mouseup_callback("#canvas", nullptr, EM_FALSE, OnMouse);
    emscripten_set_mousemove_callback("#canvas", nullptr, EM_FALSE, OnMouse);
    emscripten_set_mouseleave_callback("#canvas", nullptr, EM_FALSE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, OnKey);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    invalidated_ = true;
    PaintIfInvalidated();
    ScheduleTick();
}

void WebPlatform::Dispatch(Msg msg, uint32_t wParam, uint32_t lParam) { WndProc(msg, wParam, lParam); }

void WebPlatform::PaintIfInvalidated() {
    if (!invalidated_ || quit_) return;
    invalidated_ = false;
    WndProc(Msg::Paint, fullRepaint_ ? 0 : kPaintIfChanged, 0);
}

void WebPlatform::Tick() {
    timeout_ = 0;
    if (quit_ || hidden_ || dialogUp_ || ticksPerSecond_ == 0) return;
    WndProc(Msg::Timer, 0, 0);
    PaintIfInvalidated();
    ScheduleTick();
}

// Ticks fall on the points of the timer's grid (1/64 s or 1/32 s). A timeout may fire a little before
// its point (the browser rounds its delay), so each tick is counted for the point it was set for, and
// the next one goes to the following point; a tick later than a whole step skips the points it missed.
void WebPlatform::ScheduleTick() {
    if (timeout_ || quit_ || hidden_ || dialogUp_ || ticksPerSecond_ == 0) return;
    double now = emscripten_get_now();
    double step = 1000.0 / ticksPerSecond_;
    double point = std::max(lastPoint_ + 1, std::floor(now / step) + 1);
    lastPoint_ = point;
    timeout_ = emscripten_set_timeout(OnTimeout, std::max(0.0, point * step - now), nullptr);
}

void WebPlatform::SetHidden(bool hidden) {
    hidden_ = hidden;
    if (hidden) {
        KillTimeout();
    } else {
        fullRepaint_ = true;
        invalidated_ = true;
        PaintIfInvalidated();
        ScheduleTick();
    }
}

void WebPlatform::KillTimeout() {
    if (timeout_) emscripten_clear_timeout(timeout_);
    timeout_ = 0;
}

void WebPlatform::DialogClosed() {
    dialogUp_ = false;
    ScheduleTick();
}

void WebPlatform::DesktopSize(int& width, int& height) { numorika_web_desktop_size(&width, &height); }

void WebPlatform::WindowPosition(int& x, int& y) { x = y = 0; }

void WebPlatform::Present(const Surface& frame, int width, int height) {
    width = std::min({width, frame.width, clientWidth});
    height = std::min({height, frame.height, clientHeight});
    if (width <= 0 || height <= 0) return;
    size_t rowPixels = static_cast<size_t>(width);
    if (shown_.size() != rowPixels * height) shown_.assign(rowPixels * height, 0), fullRepaint_ = true;
    // Only the band of rows that differ from what the canvas shows is converted and sent.
    int first = height, last = -1;
    for (int y = 0; y < height; ++y) {
        const Pixel* row = &frame.pixels[static_cast<size_t>(y) * frame.width];
        Pixel* shown = &shown_[y * rowPixels];
        if (fullRepaint_ || std::memcmp(row, shown, rowPixels * sizeof(Pixel)) != 0) {
            std::memcpy(shown, row, rowPixels * sizeof(Pixel));
            first = std::min(first, y);
            last = y;
        }
    }
    fullRepaint_ = false;
    if (last < 0) return;
    int rows = last - first + 1;
    band_.resize(rowPixels * rows * 4);
    uint8_t* out = band_.data();
    for (const Pixel* p = &shown_[first * rowPixels], *end = p + rowPixels * rows; p < end; ++p, out += 4) {
        out[0] = static_cast<uint8_t>(*p >> 16);
        out[1] = static_cast<uint8_t>(*p >> 8);
        out[2] = static_cast<uint8_t>(*p);
        out[3] = 0xFF;
    }
    numorika_web_present(band_.data(), width, first, rows);
}

void WebPlatform::SetFrameTimer(int periodMs) {
    KillFrameTimer();
    // The desktop's two rates, 64 and 32 frames a second, on the 1/64 s grid.
    ticksPerSecond_ = periodMs <= 0 ? 0 : periodMs < 23 ? 64 : 32;
    lastPoint_ = 0;
    if (created_) ScheduleTick();
}

void WebPlatform::KillFrameTimer() {
    KillTimeout();
    ticksPerSecond_ = 0;
}

void WebPlatform::PostQuit(int code) {
    if (quit_) return;
    quit_ = true;
    KillFrameTimer();
    emscripten_html5_remove_all_event_listeners();
    numorika_web_ended(code);
}

void WebPlatform::MessageBox(const char* caption, const char* text) {
    // The page's dialog is modal for the page; the game's ticks and input wait until it is closed.
    dialogUp_ = true;
    KillTimeout();
    numorika_web_message_box(caption, text);
}

void WebPlatform::PlayWav(const uint8_t* image, size_t size, bool noStop) { numorika_web_play_wav(image, size, noStop ? 1 : 0); }

uint32_t WebPlatform::TickMs() { return static_cast<uint32_t>(static_cast<uint64_t>(emscripten_get_now())); }

uint32_t WebPlatform::ProcessMs() { return static_cast<uint32_t>(static_cast<uint64_t>(emscripten_get_now() - start_)); }

int RunHost(int, char**, const char* caption, const Surface* icon, HostWindow (*plan)()) {
    // Lives as long as the page: the program's main returns while the page goes on calling into it.
    static WebPlatform platform;
    web = &platform;
    Install(&platform);
    HostWindow window = plan();
    platform.CreateWindow(caption, window.clientWidth, window.clientHeight, icon);
    return 0;
}

}  // namespace platform

// The page tells the program that its message box was closed.
extern "C" EMSCRIPTEN_KEEPALIVE void numorika_web_dialog_closed() {
    if (platform::web) platform::web->DialogClosed();
}
