// The Win32 backend: window messages become the game's messages; frames go to the window with
// SetDIBitsToDevice, only the band of rows that changed; sounds are played by PlaySound from memory.
#include "platform/win32/win32_platform.h"

#include <windows.h>
#include <mmsystem.h>
#undef MessageBox

#include <cstdio>

#include "platform/row_hash.h"
#include "platform/win32/wide.h"

namespace platform {

namespace {

constexpr wchar_t kWindowClass[] = L"numorika";
constexpr UINT_PTR kFrameTimerId = 1;
constexpr int kIconResourceId = 1;  // the resource script's icon
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

Win32Platform::Impl* running = nullptr;

LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// An icon made from the embedded picture, for a program built without its resource script.
HICON IconFromSurface(const Surface& icon) {
    if (icon.width <= 0 || icon.height <= 0) return nullptr;
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof header;
    header.bV5Width = icon.width;
    header.bV5Height = -icon.height;
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP colour = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (!colour) return nullptr;
    auto* out = static_cast<uint32_t*>(bits);
    for (size_t i = 0; i < icon.pixels.size(); ++i) out[i] = icon.pixels[i] | 0xFF000000u;
    HBITMAP mask = CreateBitmap(icon.width, icon.height, 1, 1, nullptr);
    ICONINFO info{TRUE, 0, 0, mask, colour};
    HICON handle = CreateIconIndirect(&info);
    DeleteObject(mask);
    DeleteObject(colour);
    return handle;
}

}  // namespace

struct Win32Platform::Impl {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    HWND window = nullptr;
    HICON ownIcon = nullptr;
    bool timerRunning = false;
    bool invalidated = false;
    bool fullRepaint = true;  // the window lost its contents (uncovered, restored): send everything
    bool quit = false;
    bool closed = false;      // the game was told of the window's end; nothing more goes to it
    int exitCode = 0;
    LARGE_INTEGER start{}, frequency{};
    std::vector<uint64_t> rowHashes;
    std::vector<uint32_t> band;  // the changed rows, handed to GDI
    BITMAPINFO bandInfo{};

    LRESULT Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};

LRESULT Win32Platform::Impl::Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Mouse messages carry client coordinates as 16-bit halves, the packing the game reads.
    uint32_t point = static_cast<uint32_t>(lParam);
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        fullRepaint = true;
        invalidated = true;
        return 0;
    }
    case WM_ERASEBKGND: return 1;  // the frame covers the whole client area
    case WM_TIMER:
        if (wParam == kFrameTimerId && !closed) WndProc(Msg::Timer, 0, 0);
        return 0;
    case WM_MOUSEMOVE: WndProc(Msg::MouseMove, 0, point); return 0;
    case WM_LBUTTONDOWN: WndProc(Msg::LButtonDown, 0, point); return 0;
    case WM_LBUTTONUP: WndProc(Msg::LButtonUp, 0, point); return 0;
    case WM_RBUTTONDOWN: WndProc(Msg::RButtonDown, 0, point); return 0;
    case WM_RBUTTONUP: WndProc(Msg::RButtonUp, 0, point); return 0;
    case WM_NCMOUSEMOVE:
        WndProc(Msg::NcMouseMove, 0, 0);
        break;  // the caption still tracks the pointer
    case WM_KEYDOWN: WndProc(Msg::KeyDown, static_cast<uint32_t>(wParam), 0); return 0;
    case WM_DESTROY:
        if (!closed) {
            closed = true;
            WndProc(Msg::Destroy, 0, 0);
        }
        quit = true;
        PostQuitMessage(exitCode);
        return 0;
    default: break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

namespace {

LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (running) return running->Handle(hwnd, message, wParam, lParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

Win32Platform::Win32Platform() : impl_(std::make_unique<Impl>()) {
    QueryPerformanceFrequency(&impl_->frequency);
    QueryPerformanceCounter(&impl_->start);
    running = impl_.get();
}

Win32Platform::~Win32Platform() {
    KillFrameTimer();
    PlaySoundW(nullptr, nullptr, 0);
    if (impl_->window) {
        impl_->closed = true;
        DestroyWindow(impl_->window);
    }
    if (impl_->ownIcon) DestroyIcon(impl_->ownIcon);
    running = nullptr;
}

bool Win32Platform::CreateGameWindow(const char* caption, int x, int y, int clientWidth, int clientHeight,
                                     const Surface* icon) {
    HICON large = LoadIconW(impl_->instance, MAKEINTRESOURCEW(kIconResourceId));
    if (!large && icon) large = impl_->ownIcon = IconFromSurface(*icon);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = impl_->instance;
    windowClass.hIcon = large;
    windowClass.hIconSm = large;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kWindowClass;
    if (!RegisterClassExW(&windowClass)) {
        std::fprintf(stderr, "numorika: cannot register the window class (error %lu)\n", GetLastError());
        return false;
    }

    // The saved position is the outer corner; the frame around the fixed client area is the system's.
    RECT outer{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&outer, kWindowStyle, FALSE, 0);
    impl_->window = CreateWindowExW(0, kWindowClass, Widen(caption).c_str(), kWindowStyle, x, y,
                                    outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                                    impl_->instance, nullptr);
    if (!impl_->window) {
        std::fprintf(stderr, "numorika: cannot create the window (error %lu)\n", GetLastError());
        return false;
    }
    WndProc(Msg::Create, 0, 0);
    ShowWindow(impl_->window, SW_SHOWNORMAL);
    UpdateWindow(impl_->window);
    impl_->invalidated = true;
    return true;
}

int Win32Platform::Run() {
    MSG message;
    while (!impl_->quit) {
        // Wait for something to do; when a repaint is due and nothing else waits, paint.
        if (impl_->invalidated && !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
            impl_->invalidated = false;
            if (!impl_->closed) WndProc(Msg::Paint, impl_->fullRepaint ? 0 : kPaintIfChanged, 0);
            continue;
        }
        BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) break;
        DispatchMessageW(&message);
    }
    return impl_->exitCode;
}

void Win32Platform::DesktopSize(int& width, int& height) {
    // The work area: the screen less the task bar, where a window can go.
    RECT area{};
    if (SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) {
        width = area.right - area.left;
        height = area.bottom - area.top;
    } else {
        width = GetSystemMetrics(SM_CXSCREEN);
        height = GetSystemMetrics(SM_CYSCREEN);
    }
}

void Win32Platform::WindowPosition(int& x, int& y) {
    x = y = 0;
    RECT outer{};
    if (impl_->window && GetWindowRect(impl_->window, &outer)) {
        x = outer.left;
        y = outer.top;
    }
}

void Win32Platform::Invalidate() { impl_->invalidated = true; }

void Win32Platform::Present(const Surface& frame, int width, int height) {
    if (!impl_->window || width <= 0 || height <= 0 || IsIconic(impl_->window)) return;
    ChangedBand band = FindChangedBand(impl_->rowHashes, frame, width, height, impl_->fullRepaint);
    impl_->fullRepaint = false;
    if (band.last < band.first) return;
    int rows = band.last - band.first + 1;
    BITMAPINFOHEADER& header = impl_->bandInfo.bmiHeader;
    header.biSize = sizeof header;
    header.biWidth = frame.width;
    header.biHeight = -rows;  // top row first, like the frame
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    // The frame's pixels are 0x00RRGGBB words, which is the DIB's own 32-bit layout: no conversion.
    const uint32_t* first = &frame.pixels[static_cast<size_t>(band.first) * frame.width];
    HDC dc = GetDC(impl_->window);
    SetDIBitsToDevice(dc, 0, band.first, static_cast<DWORD>(width), static_cast<DWORD>(rows), 0, 0, 0,
                      static_cast<UINT>(rows), first, &impl_->bandInfo, DIB_RGB_COLORS);
    ReleaseDC(impl_->window, dc);
}

void Win32Platform::SetFrameTimer(int periodMs) {
    if (!impl_->window) return;
    // SetTimer replaces a running timer of the same id. WM_TIMER is made when the queue is otherwise
    // empty and never queues up, the coalescing the game expects.
    SetTimer(impl_->window, kFrameTimerId, static_cast<UINT>(periodMs), nullptr);
    impl_->timerRunning = true;
}

void Win32Platform::KillFrameTimer() {
    if (impl_->window && impl_->timerRunning) KillTimer(impl_->window, kFrameTimerId);
    impl_->timerRunning = false;
}

void Win32Platform::PostQuit(int exitCode) {
    impl_->quit = true;
    impl_->exitCode = exitCode;
    PostQuitMessage(exitCode);
}

void Win32Platform::MessageBox(const char* caption, const char* text) {
    MessageBoxW(impl_->window, Widen(text).c_str(), Widen(caption).c_str(), MB_OK | MB_ICONERROR);
    // Input that arrived while the box was up belongs to it, not to the game.
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    }
    while (PeekMessageW(&message, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    }
}

bool PlayWavImage(const uint8_t* image, size_t size, bool noStop) {
    if (!image || size < 12) return false;
    // SND_NOSTOP is exactly the game's noStop; without it PlaySound cuts off the playing sound.
    DWORD flags = SND_MEMORY | SND_ASYNC | SND_NODEFAULT | (noStop ? SND_NOSTOP : 0);
    return PlaySoundW(reinterpret_cast<LPCWSTR>(image), nullptr, flags) != FALSE;
}

// The game keeps its sound images for the whole run. No sound device: silence.
void Win32Platform::PlayWav(const uint8_t* image, size_t size, bool noStop) { PlayWavImage(image, size, noStop); }

uint32_t Win32Platform::TickMs() { return GetTickCount(); }

uint32_t Win32Platform::ProcessMs() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<uint32_t>((now.QuadPart - impl_->start.QuadPart) * 1000 / impl_->frequency.QuadPart);
}

}  // namespace platform
