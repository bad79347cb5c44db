// Frame composition: the scene draws into the BackBuffer, then the puzzle texts and the frame counter
// go on top, and the finished frame is presented in one copy.
#include "shell/presentation.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "platform/frame_composer.h"
#include "platform/platform.h"
#include "platform/resources.h"
#include "puzzle/catalogue.h"
#include "puzzle/texts.h"
#include "shell/game_state.h"
#include "shell/scenes.h"

// Borrowed pointer to the font that ownedOverlayFont owns. CreateOverlayFont and ReleaseSurfaces
// change the two together; while it is null, DrawOverlayText draws nothing.
platform::Font* overlayFont = nullptr;

namespace {

std::unique_ptr<platform::Font> ownedOverlayFont;

void FinishFrame();

// Play frames at scale 0 are composed: the drawing is recorded, and only the tiles whose operations
// changed since the last composed frame are drawn again into the BackBuffer.
platform::FrameComposer playFrame;
bool composingAllowed = true;

// The state the last Play frame was drawn from, byte for byte. Play's drawing reads nothing else
// that changes, so the same state draws the same frame.
GameState drawnState;

void RememberDrawnState() { std::memcpy(static_cast<void*>(&drawnState), &g, sizeof g); }

// Lends g the drawn hundredths for the length of the memcmp, so a tick that moved only the
// hundredths counts as unchanged, then puts the real value back. With showFps at 1, CountFrame
// raises g.fpsFrames after the snapshot was taken, so the comparison fails and Play is repainted
// on each tick.
bool SameAsDrawnState() {
    const uint8_t hundredths = g.clockHundredths;
    g.clockHundredths = drawnState.clockHundredths;
    const bool same = std::memcmp(&g, &drawnState, sizeof g) == 0;
    g.clockHundredths = hundredths;
    return same;
}

// Where the three puzzle texts go: label, hint, answer.
struct OverlayPlace {
    int x, y;
};
constexpr OverlayPlace kSelectOverlay[3] = {{87, 602}, {176, 602}, {390, 602}};
constexpr OverlayPlace kPlayOverlay[3] = {{92, 79}, {92, 110}, {92, 142}};

// What a composed frame records of an overlay text: the font and place, then the Shift-JIS bytes.
struct OverlayKey {
    const platform::Font* font;
    int x, y;
};

void DrawOverlayKey(platform::Surface& target, const uint8_t* key, size_t bytes) {
    OverlayKey head;
    std::memcpy(&head, key, sizeof head);
    head.font->DrawSjis(target, head.x, head.y, reinterpret_cast<const char*>(key) + sizeof head,
                        static_cast<int>(bytes - sizeof head));
}

void DrawOverlayText(OverlayPlace place, const char* sjis) {
    if (!overlayFont) return;
    const int x = ScaleUp(place.x), y = ScaleUp(place.y), length = static_cast<int>(std::strlen(sjis));
    if (!playFrame.Recording()) {
        overlayFont->DrawSjis(BackBuffer, x, y, sjis, length);
        return;
    }
    static std::vector<uint8_t> key;
    const OverlayKey head{overlayFont, x, y};
    key.resize(sizeof head + static_cast<size_t>(length));
    std::memcpy(key.data(), &head, sizeof head);
    std::memcpy(key.data() + sizeof head, sjis, static_cast<size_t>(length));
    playFrame.Draw(&DrawOverlayKey, key.data(), key.size());
}

void DrawPuzzleTexts(const OverlayPlace places[3], int n, bool showAnswer) {
    int s = g.currentSet;
    // Keeps the label index within the hundred puzzles of a set.
    if (n < 0 || n > 99) return;
    DrawOverlayText(places[0], g.puzzleLabels[n]);
    DrawOverlayText(places[1], CatalogueHint(s, n));
    DrawOverlayText(places[2], showAnswer ? CatalogueAnswer(s, n) : kTextUnknownAnswer);
}

void DrawOverlays() {
    int s = g.currentSet;
    if (g.scene == PuzzleSelect) {
        if (g.puzzleNumber == 0) return;
        // PuzzleSelect counts from 1, with 0 for no puzzle, while Play and Clear count from 0.
        // Number 5 in set 2 gives n = 4 and cleared flag 204.
        int n = g.puzzleNumber - 1;
        DrawPuzzleTexts(kSelectOverlay, n, s * 100 + n < 1300 && g.clearedFlags[s * 100 + n] == 1);
    } else if (g.scene == Play || g.scene == Clear) {
        int n = g.puzzleNumber;
        // Clear shows the answer whatever the flag says; the bound of 1300 is tested before the
        // flag is read.
        DrawPuzzleTexts(kPlayOverlay, n, g.scene == Clear || (s * 100 + n < 1300 && g.clearedFlags[s * 100 + n] == 1));
    }
}

// Small digits of bitmap 125: digit d at (20 d, 50), 13 x 16.
void DrawFrameCounter(int value) {
    int f = value % 1000;
    int digits[3] = {f / 100, f / 10 % 10, f % 10};
    for (int i = 0; i < 3; ++i) DrawArt({3, 20 * digits[i], 50, 13, 16}, 822 + 11 * i, 0);
}

}  // namespace

const platform::Font* DefaultFont() {
    // Opened once only: a failed open leaves null for the rest of the process and is not tried
    // again.
    static const std::unique_ptr<platform::Font> font =
        platform::Font::Open(platform::kDefaultFamily, platform::kDefaultCellHeight);
    return font.get();
}

// A windowScale other than 1 or 2 counts as 0, since the value read from disk is not clamped.
// Width 860 becomes 1290 or 1720.
int ScaleUp(int logical) {
    int k = g.windowScale == 1 || g.windowScale == 2 ? g.windowScale : 0;
    return logical * (2 + k) / 2;
}

// Both directions truncate, so a round trip can lose a pixel: at scale 1, 79 goes up to 118 and
// comes back as 78.
int ScaleDown(int client) {
    int k = g.windowScale == 1 || g.windowScale == 2 ? g.windowScale : 0;
    return client * 2 / (2 + k);
}

int ClientWidth() { return ScaleUp(kLogicalWidth); }
int ClientHeight() { return ScaleUp(kLogicalHeight); }

void CreateSurfaces() {
    playFrame.Forget();
    BackBuffer.Resize(ClientWidth(), ClientHeight(), 0x000000);
    BackBuffer.Track();
    for (int i = 0; i < platform::kBitmapCount; ++i) platform::LoadBitmapResource(platform::kFirstBitmapId + i, BitmapSlot[i]);
    ThumbnailSurface.Resize(480, 440, 0x000000);
}

void CreateOverlayFont() {
    ownedOverlayFont = platform::Font::Open(platform::kOverlayFamily, ScaleUp(platform::kOverlayCellHeight));
    // The assignment above destroyed the previous font, so the borrowed pointer must be renewed
    // before anything draws.
    overlayFont = ownedOverlayFont.get();
}

void ReleaseSurfaces() {
    playFrame.Forget();
    BackBuffer = {};
    for (auto& slot : BitmapSlot) slot = {};
    ThumbnailSurface = {};
    overlayFont = nullptr;
    ownedOverlayFont.reset();
}

void PaintFrame() {
    RouteDraw();
    // Taken after the draw, because PlayDraw also runs the frame logic, which can change the
    // state.
    if (g.scene == Play) RememberDrawnState();
    FinishFrame();
}

void PaintFrameIfChanged() {
    if (g.scene == Play) {
        // Runs even when no frame follows. PlayDrawScreen is then called directly, as going
        // through RouteDraw would run this logic twice.
        PlayFrameLogic();
        if (SameAsDrawnState()) return;
        PlayDrawScreen();
        RememberDrawnState();
        FinishFrame();
    } else if (SceneChangesOnItsOwn()) {
        PaintFrame();
    }
}

namespace {

// The logical frame enlarged in place to the window's scale.
void EnlargeFrame() {
    platform::StretchBlit(BackBuffer, 0, 0, ClientWidth(), ClientHeight(), BackBuffer, 0, 0, kLogicalWidth, kLogicalHeight);
}

// The texts over the enlarged frame; the counter counts this frame unless told to show the last count.
void DrawFrameTexts(bool countThisFrame) {
    DrawOverlays();
    if (g.showFps == 1) DrawFrameCounter(countThisFrame ? CountFrame() : g.fpsValue);
}

void FinishFrame() {
    // A composed frame is at scale 0, where the enlargement would change nothing.
    const bool composed = playFrame.Recording();
    if (!composed) {
        playFrame.Forget();
        EnlargeFrame();
    }
    DrawFrameTexts(true);
    if (composed) playFrame.Finish(BackBuffer);
    platform::Current().Present(BackBuffer, ClientWidth(), ClientHeight());
    std::fill(BackBuffer.unpresented.begin(), BackBuffer.unpresented.end(), 0u);
}

}  // namespace

void DrawArt(const BitmapRect& r, int dx, int dy) {
    if (playFrame.Recording())
        playFrame.Copy(BitmapSlot[r.slot], r.x, r.y, r.w, r.h, dx, dy);
    else
        CopyFromBitmap(r, dx, dy);
}

void SetPlayFrameComposing(bool on) {
    composingAllowed = on;
    playFrame.Forget();
}

int ComposedTilesDrawn() { return playFrame.TilesDrawn(); }
int ComposedTileCount() { return playFrame.TileCount(); }

platform::Surface PlayFrameDrawnWhole() {
    platform::Surface whole(ClientWidth(), ClientHeight(), 0);
    whole.Track();
    std::swap(BackBuffer, whole);
    const bool allowed = composingAllowed;
    composingAllowed = false;
    PlayDrawScreen();
    composingAllowed = allowed;
    EnlargeFrame();
    DrawFrameTexts(false);
    std::swap(BackBuffer, whole);
    return whole;
}

bool SceneChangesOnItsOwn() { return g.scene == Play || g.scene == Clear || g.scene == MakerEdit; }

int CountFrame() {
    ++g.fpsFrames;
    uint32_t now = platform::Current().ProcessMs();
    if (now - g.fpsLastTime > 1000) {
        // Frames since the last update, per elapsed second: 61 frames in 1016 ms give 60. The
        // 64-bit product cannot overflow.
        g.fpsValue = static_cast<int32_t>(int64_t(g.fpsFrames - g.fpsLastFrame) * 1000 / (now - g.fpsLastTime));
        g.fpsLastFrame = g.fpsFrames;
        g.fpsLastTime = now;
    }
    return g.fpsValue;
}

void DrawCommonBackground() {
    // Ten by ten tiles of 86 x 70 cover 860 x 700 exactly.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) CopyFromBitmap(2, 0, 0, 86, 70, 86 * c, 70 * r);
}

// Composed when the frame allows it: the logical size at scale 0 and the board background covering it.
// Anything written into the BackBuffer since the last frame was presented makes it drawn whole.
void BeginPlayFrame() {
    const platform::Surface& background = BitmapSlot[1];
    if (!composingAllowed || BackBuffer.width != kLogicalWidth || BackBuffer.height != kLogicalHeight ||
        BackBuffer.unpresented.size() != static_cast<size_t>(kLogicalHeight) || background.width < kLogicalWidth ||
        background.height < kLogicalHeight) {
        DrawBoardBackground();
        return;
    }
    for (uint32_t m : BackBuffer.unpresented)
        if (m) {
            playFrame.Forget();
            break;
        }
    playFrame.Begin(background, kLogicalWidth, kLogicalHeight);
}

// The board's background fills the whole logical frame. Parts of the BackBuffer written since the
// last time are the only ones that can differ from it, so only those are copied again.
void DrawBoardBackground() {
    platform::Surface& to = BackBuffer;
    const platform::Surface& from = BitmapSlot[1];
    if (to.width != kLogicalWidth || to.height != kLogicalHeight || from.width < kLogicalWidth ||
        from.height < kLogicalHeight || to.touched.size() != static_cast<size_t>(to.height)) {
        CopyFromBitmap(1, 0, 0, kLogicalWidth, kLogicalHeight, 0, 0);
        return;
    }
    for (int y = 0; y < kLogicalHeight; ++y) {
        uint32_t m = to.touched[static_cast<size_t>(y)];
        if (!m) continue;
        to.touched[static_cast<size_t>(y)] = 0;
        to.unpresented[static_cast<size_t>(y)] |= m;
        platform::Pixel* out = &to.pixels[static_cast<size_t>(y) * to.width];
        const platform::Pixel* in = &from.pixels[static_cast<size_t>(y) * from.width];
        while (m) {
            // One run of written chunks at a time.
            const int c0 = std::countr_zero(m);
            const int c1 = c0 + std::countr_one(m >> c0);
            const int x0 = c0 * platform::kTouchChunk;
            const int x1 = c1 >= 32 ? kLogicalWidth : std::min(kLogicalWidth, c1 * platform::kTouchChunk);
            if (x0 < x1) std::memcpy(out + x0, in + x0, static_cast<size_t>(x1 - x0) * sizeof(platform::Pixel));
            m = c1 >= 32 ? 0 : m & ~((1u << c1) - 1);
        }
    }
}
